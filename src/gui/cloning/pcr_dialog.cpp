/*
 * Lays the PCR inputs into the ProductDialog form: a template picker, forward and reverse primer
 * edits, and a mismatch limit. A change to any of them calls forgetProducts, so a listed product
 * never outlives the choices that made it. makeProducts runs when the base class's run button is
 * pressed. It checks that there is a template and that both primers have bases, then passes them
 * to runPcr with the mismatch limit. Each product goes to showProducts with a description and a
 * title; when there are none, runPcr's error goes to showReason.
 */
#include "gui/cloning/pcr_dialog.h"

#include "core/cloning/dna_strands.h"
#include "core/cloning/pcr_product.h"
#include "gui/cloning/molecule_picker.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace orbicle {

namespace {

// Positions are shown 1-based and inclusive: a site with start 99 and 20 annealed bases reads
// "100..119".
QString siteText(const PrimerSite& site) {
    // The first arg call fills %1 and %2 together, and each later call fills the next lowest
    // placeholder.
    return QStringLiteral("%1 on the %2 strand at %3..%4 (%5 mismatches, tail %6)")
        .arg(QString::fromStdString(site.primer.name),
             site.topStrand ? QStringLiteral("top") : QStringLiteral("bottom"))
        .arg(site.start + 1)
        .arg(site.start + site.annealed)
        .arg(site.mismatches)
        .arg(site.tailLength());
}

QLineEdit* primerEdit(const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Only the letters A, C, G, T and U, in either case, can be typed; an empty edit also passes
    // the validator.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[ACGTUacgtu]*")), edit));
    edit->setPlaceholderText(QStringLiteral("bases, 5' to 3'"));
    return edit;
}

} // namespace

PcrDialog::PcrDialog(const std::vector<PlasmidDocument*>& documents, QWidget* parent)
    : ProductDialog(QStringLiteral("PCR"), QStringLiteral("&Find Products"), parent),
      template_(new MoleculePicker(documents, this)),
      forward_(primerEdit(QStringLiteral("forward"), this)),
      reverse_(primerEdit(QStringLiteral("reverse"), this)), mismatches_(new QSpinBox(this)) {
    mismatches_->setObjectName(QStringLiteral("mismatches"));
    // The spin box bounds rules.maxMismatches to 0..10.
    mismatches_->setRange(0, 10);
    form()->addRow(QStringLiteral("&Template:"), template_);
    form()->addRow(QStringLiteral("&Forward primer:"), forward_);
    form()->addRow(QStringLiteral("&Reverse primer:"), reverse_);
    form()->addRow(QStringLiteral("&Mismatches allowed:"), mismatches_);
    // The template, either primer or the limit changing clears the products and report, so the
    // list never lists what the current inputs did not make.
    connect(template_, &MoleculePicker::changed, this, &PcrDialog::forgetProducts);
    connect(forward_, &QLineEdit::textChanged, this, &PcrDialog::forgetProducts);
    connect(reverse_, &QLineEdit::textChanged, this, &PcrDialog::forgetProducts);
    connect(mismatches_, &QSpinBox::valueChanged, this, &PcrDialog::forgetProducts);
}

void PcrDialog::makeProducts() {
    // A template is needed; the picker gives nullopt when it has nothing to choose from.
    const std::optional<Molecule> templ = template_->molecule();
    if (!templ) {
        showReason(QStringLiteral("choose a template"));
        return;
    }
    // The validator accepts empty text, so empty primers are caught here before runPcr is called.
    if (forward_->text().isEmpty() || reverse_->text().isEmpty()) {
        showReason(QStringLiteral("give the bases of both primers"));
        return;
    }
    PrimerBindingRules rules;
    rules.maxMismatches = mismatches_->value();
    const PcrResult pcr = runPcr(*templ,
                                 {{"forward", upperDna(forward_->text().toStdString())},
                                  {"reverse", upperDna(reverse_->text().toStdString())}},
                                 rules);
    // An empty product list is the failure case, and pcr.error carries its reason to the report.
    if (pcr.products.empty()) {
        showReason(QString::fromStdString(pcr.error));
        return;
    }
    std::vector<OfferedProduct> offered;
    // Each product is listed as its length and both primer sites, and its plasmid is titled after
    // the template.
    for (const PcrProduct& product : pcr.products)
        offered.push_back({product.molecule,
                           QStringLiteral("%1 bp: %2, %3")
                               .arg(product.molecule.length())
                               .arg(siteText(product.forward), siteText(product.reverse)),
                           QString::fromStdString(templ->name + " PCR forward-reverse")});
    // A single product gets a plain report; more than one asks the user to choose, for example "…:
    // 3 products; choose one."
    showProducts(std::move(offered),
                 pcr.products.size() == 1
                     ? QStringLiteral("One product.")
                     : QStringLiteral("The primers bind in several places: %1 products; choose "
                                      "one.")
                           .arg(pcr.products.size()));
}

} // namespace orbicle
