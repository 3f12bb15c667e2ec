#pragma once

#include <string>

namespace orbicle {

/// Told when an arc cannot be placed because it would overlap existing arcs. The program
/// shows the message; the core only reports it.
class ArcInterferenceListener {
  public:
    virtual ~ArcInterferenceListener() = default;
    virtual void arcInterferes(const std::string& message, const std::string& caption) = 0;
};

} // namespace orbicle
