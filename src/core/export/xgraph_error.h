#pragma once

#include "core/model/result.h"

#include <exception>
#include <string>
#include <utility>

namespace orbicle {

/// Raised by the graphic encoders when a write comes up short or the image has a form the
/// format cannot hold. It carries the cause as a status and a reason; writeExportFile catches
/// it, abandons the export, keeps the file it would have replaced and reports the cause.
class XGraphError : public std::exception {
  public:
    XGraphError(ResultStatus why, std::string reason) : status_(why), reason_(std::move(reason)) {}

    /// A write to the output stream failed or came up short.
    static XGraphError writeFailed() { return {ResultStatus::WriteFailed, "a write failed"}; }
    /// The image has a form the format cannot hold.
    static XGraphError unsupportedImage() {
        return {ResultStatus::Unsupported, "the image cannot be stored in this format"};
    }

    ResultStatus status() const { return status_; }
    const std::string& reason() const { return reason_; }
    const char* what() const noexcept override { return reason_.c_str(); }

  private:
    ResultStatus status_;
    std::string reason_;
};

} // namespace orbicle
