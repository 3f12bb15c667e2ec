/*
 * Edits a FontDescr held by reference. showFont loads the face, size and colour into the page.
 * font() copies target_ and replaces the face, size and colour only where they are valid, so
 * weight and effects pass through. apply writes that copy back. The face and size each pair an
 * edit with a list: choosing in the list sets the edit, and typing selects the matching list item.
 * Each change to either edit or to the colour redraws the preview from font() and says whether the
 * face scales smoothly.
 */
#include "gui/controls/font_page.h"

#include "gui/controls/color_list.h"
#include "render/qt_color.h"

#include <QDoubleValidator>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <cmath>

namespace orbicle {

namespace {

// Sizes are in tenths of a point: 120 shows as "12" and 105 as "10.5".
QString sizeText(std::int32_t tenths) {
    return tenths % 10 == 0 ? QString::number(tenths / 10) : QString::number(tenths / 10.0, 'f', 1);
}

void selectMatching(QListWidget* list, const QString& text) {
    // A case-insensitive whole-text match; with no match the list selection is cleared, so it
    // never shows a choice the edit does not hold.
    const auto found = list->findItems(text, Qt::MatchFixedString);
    if (!found.isEmpty()) {
        list->setCurrentItem(found.first());
        list->scrollToItem(found.first());
    } else {
        list->setCurrentRow(-1);
    }
}

} // namespace

FontPage::FontPage(const QString& title, FontDescr& target, QWidget* parent)
    : PropertyPage(title, parent), target_(target), faceEdit_(new QLineEdit(this)),
      faces_(new QListWidget(this)), sizeEdit_(new QLineEdit(this)), sizes_(new QListWidget(this)),
      colors_(new ColorList(this)), preview_(new QLabel(this)), kind_(new QLabel(this)) {
    // Typed faces stay within FontDescr::kMaxFaceLength, the same limit font() cuts to.
    faceEdit_->setMaxLength(int(FontDescr::kMaxFaceLength));
    faces_->addItems(QFontDatabase::families());
    sizes_->addItems(QString::fromLatin1(kSizes).split(QLatin1Char(',')));
    // Points from 1.0 to 999.9 with one decimal; font() checks the range again, as the validator
    // can let partial text stand.
    sizeEdit_->setValidator(new QDoubleValidator(1.0, 999.9, 1, this));

    auto* faceLabel = new QLabel(QStringLiteral("&Font:"), this);
    faceLabel->setBuddy(faceEdit_);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    sizeLabel->setBuddy(sizeEdit_);
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), this);
    colorLabel->setBuddy(colors_);

    auto* previewBox = new QGroupBox(QStringLiteral("Preview:"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    preview_->setText(QStringLiteral("AbBbCcXxYyZz"));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumSize(200, 60);
    previewLayout->addWidget(preview_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(faceLabel, 0, 0);
    grid->addWidget(faceEdit_, 1, 0);
    grid->addWidget(faces_, 2, 0, 3, 1);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(sizeEdit_, 1, 1);
    grid->addWidget(sizes_, 2, 1);
    grid->addWidget(colorLabel, 3, 1);
    grid->addWidget(colors_, 4, 1, Qt::AlignTop);
    grid->addWidget(previewBox, 5, 0, 1, 2);
    grid->addWidget(kind_, 6, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    showFont(target_);
    // A cleared list selection reports empty text, which is skipped so it cannot wipe what the
    // user typed.
    connect(faces_, &QListWidget::currentTextChanged, this, [this](const QString& face) {
        if (!face.isEmpty() && faceEdit_->text() != face)
            faceEdit_->setText(face);
    });
    connect(sizes_, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        if (!size.isEmpty() && sizeEdit_->text() != size)
            sizeEdit_->setText(size);
    });
    // textEdited comes only from the user typing, so setText from the list does not loop back into
    // selectMatching.
    connect(faceEdit_, &QLineEdit::textEdited, this,
            [this](const QString& face) { selectMatching(faces_, face); });
    connect(sizeEdit_, &QLineEdit::textEdited, this,
            [this](const QString& size) { selectMatching(sizes_, size); });
    // textChanged covers both typing and setText, so the preview follows either.
    connect(faceEdit_, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    connect(sizeEdit_, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    connect(colors_, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    updatePreview();
}

void FontPage::showFont(const FontDescr& font) {
    // The stored face is read as Latin-1 bytes.
    const QString face = QString::fromLatin1(font.faceName.data(), qsizetype(font.faceName.size()));
    faceEdit_->setText(face);
    selectMatching(faces_, face);
    sizeEdit_->setText(sizeText(font.size));
    selectMatching(sizes_, sizeEdit_->text());
    colors_->setColor(font.color);
}

FontDescr FontPage::font() const {
    FontDescr font = target_;
    // A blank face keeps the target's face rather than storing an empty one.
    const QByteArray face = faceEdit_->text().trimmed().toLatin1();
    if (!face.isEmpty())
        font.faceName = std::string(face.constData(), std::size_t(face.size()))
                            .substr(0, FontDescr::kMaxFaceLength);
    bool ok = false;
    // The locale is tried first, so "10,5" parses where the comma is the decimal mark; otherwise
    // the C form "10.5" is tried. Either way 10.5 becomes lround(105.0), which is 105 tenths.
    const double points = QLocale().toDouble(sizeEdit_->text().trimmed(), &ok);
    const double plain = ok ? points : sizeEdit_->text().trimmed().toDouble(&ok);
    // Unparsable text or a size outside 1 to 999.9 points keeps the target's size.
    if (ok && plain >= 1.0 && plain < 1000.0)
        font.size = std::int32_t(std::lround(plain * 10));
    font.color = colors_->color();
    return font;
}

void FontPage::apply() {
    target_ = font();
}

QString FontPage::fontKindText() const {
    const QString face = faceEdit_->text().trimmed();
    // A face unknown to the font database gets no kind line.
    if (!QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return QString();
    if (QFontDatabase::isSmoothlyScalable(face))
        return QStringLiteral("This is a TrueType font.");
    return QStringLiteral("This is a screen font.");
}

void FontPage::updatePreview() {
    const FontDescr shown = font();
    QFont qfont(QString::fromLatin1(shown.faceName.data(), qsizetype(shown.faceName.size())));
    // The preview only clamps to 1 to 72 points, so a size of 1200 tenths shows at 72 while font()
    // keeps 1200.
    qfont.setPointSizeF(std::clamp(shown.size / 10.0, 1.0, 72.0));
    // The weight is rounded down to a multiple of ten and held within 100 to 900: 457 becomes 450.
    qfont.setWeight(QFont::Weight(std::clamp(shown.weight / 10 * 10, 100, 900)));
    qfont.setItalic(shown.effects & FontDescr::kItalic);
    qfont.setUnderline(shown.effects & FontDescr::kUnderline);
    qfont.setStrikeOut(shown.effects & FontDescr::kStrikeout);
    preview_->setFont(qfont);
    QPalette palette = preview_->palette();
    // The colour reaches the label through its WindowText palette role.
    palette.setColor(QPalette::WindowText, toQColor(shown.color));
    preview_->setPalette(palette);
    kind_->setText(fontKindText());
}

} // namespace orbicle
