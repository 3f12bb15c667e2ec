#pragma once

#include "core/map/map_style.h"
#include "gui/app/document_template.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

namespace orbicle {

class DocumentView;
class PlasmidDocument;

/// Owns the open documents and the document templates; creates documents and their views
/// and asks before changed documents are closed. A document is deleted with its last view.
class DocumentManager : public QObject {
    Q_OBJECT
  public:
    explicit DocumentManager(QObject* parent = nullptr);
    ~DocumentManager() override;

    const std::vector<DocumentTemplate>& templates() const { return templates_; }
    const std::vector<PlasmidDocument*>& documents() const { return documents_; }

    /// The style every map is laid out in; new documents take it too.
    MapStyle mapStyle() const { return mapStyle_; }
    void setMapStyle(MapStyle style);

    /// An empty plasmid with a map view.
    PlasmidDocument* newDocument();
    /// Opens a file in a map view. Null when it is already open or cannot be read (the reason
    /// was shown); a failed read leaves no document behind. A sequence file is offered for
    /// import as a new plasmid instead.
    PlasmidDocument* openDocument(const QString& path, QWidget* parent = nullptr);
    /// The open document of a file, compared by canonical path; null when none.
    PlasmidDocument* findDocument(const QString& path) const;
    /// Asks for a file and opens it.
    PlasmidDocument* openWithDialog(QWidget* parent);

    /// A further view on the document by the template of the command (501 .. 505).
    DocumentView* createViewForCommand(PlasmidDocument& document, int commandId);
    bool canCreateViewForCommand(int commandId) const;
    DocumentView* createView(PlasmidDocument& document, std::size_t templateIndex);

    /// Saves to the document's file, asking for a name when it has none.
    bool save(PlasmidDocument& document, QWidget* parent);
    bool saveAs(PlasmidDocument& document, QWidget* parent);
    /// The save question for a changed document; true when it may close.
    bool canClose(PlasmidDocument& document, QWidget* parent);
    /// The save question for every changed document.
    bool canCloseAll(QWidget* parent);

    static QString fileDialogFilter();
    /// The filters of File > Open: plasmid files first, then sequence files to import.
    static QString openDialogFilter();

  signals:
    /// A view was made; the frame shows it.
    void viewCreated(DocumentView* view);
    /// A file that is already open was asked for; the frame brings its view forward.
    void alreadyOpen(PlasmidDocument* document);

  private:
    PlasmidDocument* addDocument();
    /// Asks whether a sequence file is to become a new plasmid and imports it if so.
    PlasmidDocument* offerImport(const QString& path, std::int16_t format, QWidget* parent);
    void forget(PlasmidDocument* document);

    std::vector<DocumentTemplate> templates_;
    std::vector<PlasmidDocument*> documents_;
    MapStyle mapStyle_ = MapStyle::Standard;
};

} // namespace orbicle
