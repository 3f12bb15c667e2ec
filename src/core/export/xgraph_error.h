#pragma once

#include <exception>

namespace orbicle {

/// Raised by the graphic encoders when a write comes up short or the image has a form the
/// format cannot hold. It carries no data; writeExportFile catches it, abandons the export
/// and keeps the file it would have replaced.
class XGraphError : public std::exception {
  public:
    const char* what() const noexcept override { return "graphic file write error"; }
};

} // namespace orbicle
