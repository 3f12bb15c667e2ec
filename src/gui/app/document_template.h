#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace orbicle {

class DocumentView;
class PlasmidDocument;

/// Binds plasmid documents to one kind of view. A template without a factory names a view
/// that this build does not have yet; its commands stay disabled.
struct DocumentTemplate {
    const char* viewClass;
    const char* viewName;
    bool shownInFileDialogs;
    int viewCommand; ///< the View-menu command that opens this kind of view
    std::function<DocumentView*(PlasmidDocument&)> createView;

    static constexpr const char* kDescription = "Plasmid Files (*.PLS)";
    static constexpr const char* kFilter = "*.pls";
    static constexpr const char* kDefaultExtension = "PLS";
};

/// The five templates, the map first: New, Open, the command line and dropped files use it.
std::vector<DocumentTemplate> makeDocumentTemplates();

} // namespace orbicle
