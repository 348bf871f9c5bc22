#include "keypadpage.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace pabx {

QPixmap KeyPadPage::keyPicture(const QColor& colour, const QString& label) {
    QPixmap picture(80, 30);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath key;
    key.addRoundedRect(QRectF(1.5, 1.5, 77, 27), 7, 7);
    painter.fillPath(key, colour);
    painter.setPen(QPen(colour.darker(160), 1.5));
    painter.drawPath(key);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The label stands on the left, clear of the value list that covers the key's right part.
    painter.drawText(QRect(6, 0, 28, 30), Qt::AlignVCenter | Qt::AlignLeft, label);
    return picture;
}

KeyPadPage::KeyPadPage(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();
    pnlKeyPad = named<QFrame>(QStringLiteral("pnlKeyPad"), page);
    pnlKeyPad->setFrameShape(QFrame::StyledPanel);
    pnlKeyPad->setMinimumSize(787, 474);

    spdZ500 = named<QToolButton>(QStringLiteral("spdZ500"), pnlKeyPad);
    spdZ500->setText(QStringLiteral("Z500"));
    spdZ500->setAutoRaise(false);
    spdZ501 = named<QToolButton>(QStringLiteral("spdZ501"), pnlKeyPad);
    spdZ501->setText(QStringLiteral("Z501"));
    spdZ501->setAutoRaise(true);
    for (QToolButton* b : {spdZ500, spdZ501}) b->setMinimumWidth(65);
    CB_500_Group = dropDownList(QStringLiteral("CB_500_Group"), pnlKeyPad);
    CB_500_Group->setMinimumContentsLength(8);
    CB_PHONETYPE = dropDownList(QStringLiteral("CB_PHONETYPE"), pnlKeyPad);
    CB_PHONETYPE->setMinimumContentsLength(14);
    CB_DSS_PHONE = dropDownList(QStringLiteral("CB_DSS_PHONE"), pnlKeyPad,
                                {QStringLiteral("64-key console"), QStringLiteral("60-key console")});
    CB_DSS_PHONE->setMinimumContentsLength(14);
    CB_DSS_PHONE->hide();
    CB_KeyFunc = dropDownList(QStringLiteral("CB_KeyFunc"), pnlKeyPad);
    CB_KeyFunc->setMinimumContentsLength(20);

    auto legend = [this](const QString& name, const QColor& colour, const QString& label) {
        auto* image = named<QLabel>(name, pnlKeyPad);
        image->setPixmap(keyPicture(colour, label));
        image->setFixedSize(80, 30);
        return image;
    };
    imgST = legend(QStringLiteral("imgST"), QColor(0x4a, 0x7d, 0xe0), QStringLiteral("ST"));
    imgCO = legend(QStringLiteral("imgCO"), QColor(0x4c, 0xb8, 0x50), QStringLiteral("CO"));
    imgSPD = legend(QStringLiteral("imgSPD"), QColor(0xe0, 0x4a, 0x4a), QStringLiteral("SPD"));
    imgFN = legend(QStringLiteral("imgFN"), QColor(0xf0, 0xd0, 0x40), QStringLiteral("FN"));

    auto* top = new QHBoxLayout;
    top->addWidget(spdZ500);
    top->addWidget(spdZ501);
    top->addWidget(CB_500_Group);
    top->addWidget(CB_PHONETYPE);
    top->addWidget(CB_DSS_PHONE);
    top->addWidget(CB_KeyFunc);
    top->addStretch(1);
    auto* legends = new QGridLayout;
    legends->setSpacing(2);
    legends->addWidget(imgST, 0, 0);
    legends->addWidget(imgSPD, 0, 1);
    legends->addWidget(imgCO, 1, 0);
    legends->addWidget(imgFN, 1, 1);
    top->addLayout(legends);
    auto* panel = new QVBoxLayout(pnlKeyPad);
    panel->setContentsMargins(8, 4, 4, 4);
    panel->addLayout(top);
    panel->addStretch(1);

    // The pad itself is placed by hand: its layouts are defined by these places.
    QFont listFont = font();
    listFont.setPointSize(8);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const QString digits = QStringLiteral("%1%2").arg(r + 1).arg(c + 1);
            auto* image = named<QLabel>(QStringLiteral("img") + digits, pnlKeyPad);
            image->setGeometry(imageGeometry(r, c));
            // Until a key is painted its tag names the key of the five-column layouts.
            image->setProperty("Tag", r >= 3 && c < 5 ? 5 * (r - 3) + c + 1 : 0);
            auto* list = dropDownList(QStringLiteral("cb") + digits, pnlKeyPad);
            list->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
            list->setFont(listFont);
            list->setGeometry(listGeometry(r, c));
            list->raise();
            img[size_t(r)][size_t(c)] = image;
            cb[size_t(r)][size_t(c)] = list;
        }
    }
    QWidget* previous = nullptr;
    for (int p = 0; p < 64; ++p) {
        QWidget* list = cb[size_t(p / 8)][size_t(p % 8)];
        if (previous) setTabOrder(previous, list);
        previous = list;
    }
    for (QWidget* next : {static_cast<QWidget*>(CB_500_Group), static_cast<QWidget*>(CB_PHONETYPE),
                          static_cast<QWidget*>(CB_KeyFunc), static_cast<QWidget*>(CB_DSS_PHONE)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    cboSTNo = dropDownList(QStringLiteral("cboSTNo"), pnlKeyPad);
    cboSTNo->setGeometry(720, 432, 60, 21);
    cboSTNo->hide();

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pnlKeyPad, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
}

}  // namespace pabx
