/*
 * Builds the restriction cloning form: vector and insert pickers, a pair of editable enzyme boxes
 * for each, and an orientation choice. Each change clears the shown products. makeProducts turns
 * the choices into a CloneRequest, finding each typed enzyme in enzymeList_ through cloningEnzyme,
 * and calls cloneInsert. When the result says the orientation is open, it clones once per
 * orientation and offers both. Each result adds a product and a report line of its junctions. Any
 * failed result drops everything and shows that error instead. enzymeList_ is held by reference,
 * so the list passed in must outlive the dialog.
 */
#include "gui/cloning/restriction_cloning_dialog.h"

#include "core/analysis/enzyme_list.h"
#include "core/cloning/restriction_cloning.h"
#include "gui/cloning/molecule_picker.h"

#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <set>

namespace orbicle {

namespace {

// The set sorts the names and keeps one of each, so two list entries with the same name give one
// choice.
QStringList enzymeNames(const EnzymeList& enzymes) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < enzymes.count(); ++i)
        names.insert(enzymes.at(i).name);
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

// Puts two widgets side by side at equal stretch with no margins, so the row lines up with the
// other form fields.
QWidget* pair(QWidget* first, QWidget* second, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first, 1);
    layout->addWidget(second, 1);
    return row;
}

// Each junction takes one line, with its position shown 1-based.
QString junctionText(const CloneResult& clone) {
    QStringList lines;
    for (const JunctionSite& site : clone.junctions)
        lines.append(
            QStringLiteral("Junction at %1: %2 site %3")
                .arg(site.position + 1)
                .arg(QString::fromStdString(site.enzyme),
                     site.recreated ? QStringLiteral("recreated") : QStringLiteral("destroyed")));
    return lines.join(QLatin1Char('\n'));
}

QString orientationName(const CloneResult& clone) {
    return clone.orientation == InsertOrientation::Forward ? QStringLiteral("forward")
                                                           : QStringLiteral("reverse");
}

// The closing note says whether the ends force this orientation or would ligate either way.
QString productText(const CloneResult& clone) {
    return QStringLiteral("%1 bp: vector piece %2 bp, insert piece %3 bp, %4 %5")
        .arg(clone.product.length())
        .arg(clone.vectorPiece)
        .arg(clone.insertPiece)
        .arg(orientationName(clone), clone.directional
                                         ? QStringLiteral("(the only orientation the ends allow)")
                                         : QStringLiteral("(both orientations ligate)"));
}

} // namespace

RestrictionCloningDialog::RestrictionCloningDialog(const std::vector<PlasmidDocument*>& documents,
                                                   const EnzymeList& enzymes, QWidget* parent)
    : ProductDialog(QStringLiteral("Restriction Cloning"), QStringLiteral("&Ligate"), parent),
      enzymeList_(enzymes), vector_(new MoleculePicker(documents, this)),
      insert_(new MoleculePicker(documents, this)), orientation_(new QComboBox(this)) {
    const QStringList names = enzymeNames(enzymes);
    // Boxes 1 and 3, the second enzyme of vector and insert, are optional and start blank; boxes 0
    // and 2 are required.
    for (int i = 0; i < 4; ++i) {
        enzymes_[i] = enzymeChoice(names, i % 2 == 1);
        enzymes_[i]->setObjectName(QStringLiteral("enzyme%1").arg(i + 1));
    }
    orientation_->setObjectName(QStringLiteral("orientation"));
    // Index 0 leaves the orientation unset for cloneInsert to decide, 1 asks for forward and 2 for
    // reverse; makeProducts reads these indexes.
    orientation_->addItems({QStringLiteral("As the ends allow"), QStringLiteral("Forward"),
                            QStringLiteral("Reverse")});
    form()->addRow(QStringLiteral("&Vector:"), vector_);
    form()->addRow(QStringLiteral("Vector cut &with:"), pair(enzymes_[0], enzymes_[1], this));
    form()->addRow(QStringLiteral("&Insert:"), insert_);
    form()->addRow(QStringLiteral("Insert cut wi&th:"), pair(enzymes_[2], enzymes_[3], this));
    form()->addRow(QStringLiteral("&Orientation:"), orientation_);
    connect(vector_, &MoleculePicker::changed, this, &RestrictionCloningDialog::forgetProducts);
    connect(insert_, &MoleculePicker::changed, this, &RestrictionCloningDialog::forgetProducts);
    connect(orientation_, &QComboBox::currentIndexChanged, this,
            &RestrictionCloningDialog::forgetProducts);
}

QComboBox* RestrictionCloningDialog::enzymeChoice(const QStringList& names, bool optional) {
    auto* box = new QComboBox(this);
    // Editable so names can be typed; NoInsert keeps typed text from being added to the list.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    if (optional)
        box->addItem(QString());
    box->addItems(names);
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // A required box starts on EcoRI; when that name is missing, indexOf gives -1 and the max
    // turns it into the first name.
    box->setCurrentIndex(optional ? 0 : std::max<qsizetype>(0, names.indexOf("EcoRI")));
    // currentTextChanged also fires while typing, so each keystroke clears the products.
    connect(box, &QComboBox::currentTextChanged, this, &RestrictionCloningDialog::forgetProducts);
    return box;
}

void RestrictionCloningDialog::makeProducts() {
    const std::optional<Molecule> vector = vector_->molecule();
    const std::optional<Molecule> insert = insert_->molecule();
    if (!vector || !insert) {
        showReason(QStringLiteral("choose a vector and an insert"));
        return;
    }
    // Both enzyme lists start empty and the orientation unset; the loop and the orientation box
    // fill them in.
    CloneRequest request{*vector, {}, *insert, {}, std::nullopt};
    // A vector is a plasmid, whatever file it comes from.
    request.vector.circular = true;
    for (int i = 0; i < 4; ++i) {
        // Only a blank optional box is skipped; a blank required box is looked up like any other
        // name.
        const std::string name = enzymes_[i]->currentText().trimmed().toStdString();
        if (name.empty() && i % 2 == 1)
            continue;
        EnzymeLookup lookup = cloningEnzyme(enzymeList_, name);
        // The first enzyme that cannot be found stops the step with its error, and no product is
        // shown.
        if (!lookup.enzyme) {
            showReason(QString::fromStdString(lookup.error));
            return;
        }
        (i < 2 ? request.vectorEnzymes : request.insertEnzymes).push_back(*lookup.enzyme);
    }
    // With no orientation chosen, request.orientation stays nullopt.
    if (orientation_->currentIndex() > 0)
        request.orientation = orientation_->currentIndex() == 1 ? InsertOrientation::Forward
                                                                : InsertOrientation::Reverse;
    std::vector<CloneResult> clones = {cloneInsert(request)};
    // needsOrientation marks a result that both orientations could give, so the request runs once
    // more per orientation and yields two results.
    if (clones[0].needsOrientation) {
        // Both orientations ligate: both products are offered.
        clones.clear();
        for (InsertOrientation orientation :
             {InsertOrientation::Forward, InsertOrientation::Reverse}) {
            request.orientation = orientation;
            clones.push_back(cloneInsert(request));
        }
    }
    std::vector<OfferedProduct> offered;
    QStringList report;
    for (const CloneResult& clone : clones) {
        // A result that tests false carries an error, which replaces everything, even when the
        // other orientation succeeded.
        if (!clone) {
            showReason(QString::fromStdString(clone.error));
            return;
        }
        // The orientation goes into the title only when two products are offered and the ends are
        // not directional, for example "pUC with gene (reverse)".
        const QString title =
            QString::fromStdString(vector->name + " with " + insert->name) +
            (clone.directional || clones.size() == 1
                 ? QString()
                 : QStringLiteral(" (") + orientationName(clone) + QLatin1Char(')'));
        offered.push_back({clone.product, productText(clone), title});
        // Each clone's junctions go on one report line, separated by "; " rather than line breaks.
        report.append(QStringLiteral("%1: ").arg(orientationName(clone)) +
                      junctionText(clone).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    }
    showProducts(std::move(offered), report.join(QLatin1Char('\n')));
}

} // namespace orbicle
