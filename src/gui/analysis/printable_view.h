#pragma once

class QPrinter;

namespace orbicle {

/// A view that prints itself page by page as it is shown.
class PrintableView {
  public:
    virtual ~PrintableView() = default;
    /// Prints every page onto the printer; returns the number of pages printed.
    virtual int printTo(QPrinter& printer) = 0;
};

} // namespace orbicle
