#pragma once

#include <exception>

namespace orbicle {

/// Raised by the graphic encoders when a write comes up short or the image has a form the
/// format cannot hold. It carries no data; whoever catches it abandons the export and deletes
/// the partial file.
class XGraphError : public std::exception {
  public:
    const char* what() const noexcept override { return "graphic file write error"; }
};

} // namespace orbicle
