// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ResultsWindow.h"

#include "engine/GlobalRecord.h"
#include "placement/FontFit.h"
#include "placement/OnScreen.h"
#include "placement/Twips.h"
#include "platform/Platform.h"
#include "widgets/CommandButton.h"
#include "widgets/LabelledField.h"
#include "windows/DesignFonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvane {
namespace {

// Lays out eight result figures from one table and lets callers fill them by ResultBox value. The
// constructor walks the table once, making a caption and a read-only box per row and filing the
// box in boxes_; setFigure and focusKeystrokes later index the same array. Tab order, fitting and
// placing come after the loop because they need the boxes to exist. Reset and Exit only emit
// signals, so leaving the window is up to the receiver.
struct FigureRow {
    ResultBox box;
    const char16_t* boxName;
    const char16_t* labelName;
    const char16_t* caption;
    int left;
    int top;
    int labelWidth;
    // What a screen reader calls the caption and its box when the caption alone is shared by
    // both columns.
    const char16_t* spokenName = nullptr;
};

// The frame's two columns: keystroke figures on the left, whole-number figures on the right.
constexpr std::array<FigureRow, 8> figureRows{{
    {ResultBox::txtKeystrokes, u"txtKeystrokes", u"lblStrokes", u"Keystrokes:", 240, 480, 1092},
    {ResultBox::txtStrokesmin, u"txtStrokesmin", u"lblKeysmin", u"Keys/min:", 240, 840, 1092},
    {ResultBox::txterrors, u"txterrors", u"lblErrors", u"Errors:", 240, 1200, 1092,
     u"Keystroke errors"},
    {ResultBox::txtAccuracy, u"txtAccuracy", u"lblAccuracy", u"Accuracy (%):", 240, 1560, 1092,
     u"Keystroke accuracy (%)"},
    {ResultBox::txtNumbers, u"txtNumbers", u"lblNumbers", u"Numbers:", 2400, 480, 852},
    {ResultBox::txtNummin, u"txtNummin", u"lblNumsmin", u"Num./min:", 2400, 840, 852},
    {ResultBox::txtNumErrors, u"txtNumErrors", u"lblNumErrors", u"Errors:", 2400, 1200, 732,
     u"Number errors"},
    {ResultBox::txtNumAccuracy, u"txtNumAccuracy", u"lblNumAccuracy", u"Accuracy:", 2400, 1560,
     1092, u"Number accuracy (%)"},
}};
// Distance from a caption's left edge to its box. The left column's boxes run from 240 + 1080 =
// 1320 to 2052, the right column's from 3480 to 4212, which is 240 short of the frame's 4452.
constexpr int boxOffset = 1080;
// The widest figure a box shows in practice: an accuracy below zero.
const QString widestFigure = QStringLiteral("-150.00");

// The toolkit's default font, pinned so that the frame's own font reaches only its caption.
QFont defaultFontPinned() {
    QFont font = QApplication::font();
    // Marks every font property as set explicitly. Without the full mask, a widget given this font
    // would still take its parent's values for the properties left open, here those of the frame.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, int left) {
    auto* button = newCommandButton(parent, name, caption);
    button->setGeometry(twips::rect(left, 2520, 1452, 492));
    return button;
}

} // namespace

ResultsWindow::ResultsWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , fraOutput_(new QGroupBox(QStringLiteral("Results"), this)) {
    setObjectName(QStringLiteral("frmResult"));
    setWindowTitle(productName() + QStringLiteral(" Results"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(twips::size(4920, 3180));

    fraOutput_->setObjectName(QStringLiteral("fraOutput"));
    fraOutput_->setGeometry(twips::rect(240, 240, 4452, 2052));
    useMsSansSerif(*fraOutput_, msSansSerifDesignPoints);

    const QFont figureFont = defaultFontPinned();
    for (const FigureRow& row : figureRows) {
        auto* label = new QLabel(QString::fromUtf16(row.caption), fraOutput_);
        label->setObjectName(QString::fromUtf16(row.labelName));
        label->setGeometry(twips::rect(row.left, row.top, row.labelWidth, 252));
        label->setFont(figureFont);
        auto* box = new QLineEdit(fraOutput_);
        box->setObjectName(QString::fromUtf16(row.boxName));
        box->setGeometry(twips::rect(row.left + boxOffset, row.top, 732, 288));
        box->setReadOnly(true);
        box->setFont(figureFont);
        if (row.spokenName != nullptr)
            label->setAccessibleName(QString::fromUtf16(row.spokenName));
        labelField(label, box);
        boxes_[static_cast<std::size_t>(row.box)] = box;
    }

    auto* cmdClose = newButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Reset"), 600);
    auto* cmdExit = newButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 2880);
    connect(cmdClose, &QPushButton::clicked, this, &ResultsWindow::resetRequested);
    connect(cmdExit, &QPushButton::clicked, this, &ResultsWindow::exitRequested);

    const auto box = [this](ResultBox which) { return boxes_[static_cast<std::size_t>(which)]; };
    const QList<QWidget*> tabOrder{cmdExit,
                                   cmdClose,
                                   box(ResultBox::txterrors),
                                   box(ResultBox::txtStrokesmin),
                                   box(ResultBox::txtKeystrokes),
                                   box(ResultBox::txtAccuracy),
                                   box(ResultBox::txtNumbers),
                                   box(ResultBox::txtNummin),
                                   box(ResultBox::txtNumErrors),
                                   box(ResultBox::txtNumAccuracy)};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    QList<WidestText> widestFigures;
    for (const QLineEdit* figureBox : boxes_)
        widestFigures.append({figureBox, widestFigure});
    const TwipsScale scale(fontFitFactor(this, widestFigures));
    scaleDesign(this, scale.factor());
    placeClientArea(this, {scale.toPixels(1152), scale.toPixels(1452)});
    askForTitleOnlyDecorations(this, false);
}

void ResultsWindow::focusKeystrokes() {
    // setFocus alone would only choose the box within this window; keys reach it once the window
    // is active.
    activateWindow();
    boxes_[static_cast<std::size_t>(ResultBox::txtKeystrokes)]->setFocus(Qt::OtherFocusReason);
}

void ResultsWindow::setCaption(const QString& caption) {
    // Changes the frame's heading; the title bar keeps the text set in the constructor.
    fraOutput_->setTitle(caption);
}

void ResultsWindow::setFigure(ResultBox box, const QString& text) {
    // The text is shown as it comes, with no formatting or range check here.
    boxes_[static_cast<std::size_t>(box)]->setText(text);
}

// No control box: the window is left through Reset or Exit, never closed with every window
// hidden and the program still running.
void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Refuses a close() from code too and emits nothing, so the window has to be hidden or deleted
    // instead.
    event->ignore();
}

} // namespace quorvane
