/*
 * Edits one speed-dial cell's special format in a masked line edit with four fixed digit groups.
 * The constructor builds the fixed-size form and loads the cell text into the mask through
 * FormActivate. Enter or either button turns the mask's display text back into cell text with
 * spdformat::committedText, then accepts. An event filter adds Alt+Left and Alt+Right jumps
 * between groups.
 */
#include "frmsetspdkey.h"

#include <QKeyEvent>

#include "uitext/texttable.h"
#include "zones/speeddial.h"

namespace pabx {

namespace {
// A digit or nothing at each digit position, the separators fixed, "d" for an empty position.
const QString kMask = QStringLiteral("00000000__0000__0000__00000000;d");

// Positions 8-9, 14-15 and 20-21 are the separator pairs of kMask, which leaves digit groups of
// eight, four, four and eight positions.
bool isDigitPosition(int k) {  // from 0
    return !(k == 8 || k == 9 || k == 14 || k == 15 || k == 20 || k == 21);
}
}  // namespace

TfrmSetSPDKey::TfrmSetSPDKey(const TextTable& texts, const QString& cellText, QWidget* parent)
    : QDialog(parent), m_cellText(cellText) {
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(texts.SetSPDKeyFormText[1]);
    setFixedSize(220, 162);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setGeometry(11, 4, 199, 73);
    // The help text is entries 6 to 10 of the form's texts, one line each.
    for (int key = 6; key <= 10; ++key) Memo1->appendPlainText(texts.SetSPDKeyFormText[size_t(key)]);

    lblInput = new QLabel(this);
    lblInput->setObjectName(QStringLiteral("lblInput"));
    lblInput->setTextFormat(Qt::PlainText);
    lblInput->setText(texts.SetSPDKeyFormText[2]);
    lblInput->setGeometry(8, 86, 201, 16);

    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setGeometry(11, 106, 199, 21);
    MaskEdit1->setInputMask(kMask);
    MaskEdit1->installEventFilter(this);

    BitBtnClose = new QPushButton(texts.SetSPDKeyFormText[5], this);
    BitBtnClose->setObjectName(QStringLiteral("BitBtnClose"));
    BitBtnClose->setGeometry(56, 134, 73, 25);
    // Neither button is made a default button; Return is handled by the event filter.
    BitBtnClose->setAutoDefault(false);
    BitBtnClear = new QPushButton(texts.SetSPDKeyFormText[4], this);
    BitBtnClear->setObjectName(QStringLiteral("BitBtnClear"));
    BitBtnClear->setGeometry(137, 134, 73, 25);
    BitBtnClear->setAutoDefault(false);
    connect(BitBtnClose, &QPushButton::clicked, this, &TfrmSetSPDKey::BitBtnClearClick);
    connect(BitBtnClear, &QPushButton::clicked, this, &TfrmSetSPDKey::BitBtnClearClick);

    FormActivate();
}

void TfrmSetSPDKey::FormActivate() {
    const QString text = spdformat::editorText(m_cellText);
    // The field takes a digit or nothing at each digit position: anything else the cell holds there
    // ("d", "*", "#", "p", "T", "F") shows as an empty position rather than shifting the digits after it.
    QString fitted = spdformat::emptyFormat();
    // Only the first speeddial::Digits characters are read. For example, a '*' at position 3
    // leaves position 3 empty while the digit at position 4 stays at position 4.
    for (int k = 0; k < std::min<int>(text.size(), speeddial::Digits); ++k) {
        // The code-point check keeps to ASCII digits, which isDigit alone does not.
        if (isDigitPosition(k) && text[k].isDigit() && text[k].unicode() < 128) fitted[k] = text[k];
    }
    MaskEdit1->setText(fitted);
    MaskEdit1->setCursorPosition(0);
}

void TfrmSetSPDKey::BitBtnClearClick() {
    // displayText() includes the 'd' blank character at each empty position, so every position
    // keeps its place.
    m_cellText = spdformat::committedText(MaskEdit1->displayText());
    accept();
}

bool TfrmSetSPDKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MaskEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::AltModifier) {
            if (key->key() == Qt::Key_Right) {
                // Alt+Right and Alt+Left move the cursor to the next or previous digit group as
                // spdformat computes it. Returning true keeps the edit from also moving one
                // character.
                MaskEdit1->setCursorPosition(spdformat::nextField(MaskEdit1->cursorPosition()));
                return true;
            }
            if (key->key() == Qt::Key_Left) {
                MaskEdit1->setCursorPosition(spdformat::previousField(MaskEdit1->cursorPosition()));
                return true;
            }
        }
        // Return and Enter commit and close just like the buttons.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            BitBtnClearClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace pabx
