/*
 * Builds the station page's widgets and lays them out; it holds no data and connects no signals,
 * so its controls are driven from outside through the public members. A header row holds the port
 * and station-number lists, the name edit and two buttons. Below it a grid holds the boxes for
 * Zone502 to Zone509: 502 spans two rows on the left, 503 and 504 are stacked on the right, 505
 * and 506 sit beneath them, and 507 to 509 share a bottom row. Each widget's object name is its
 * member name, with a 1-based suffix for array members.
 */
#include "stationpage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gridgroup.h"

namespace pabx {

namespace {
// Eight labelled settings of one zone, two columns of four.
void labelledSettings(QGroupBox* box, const QString& zone, std::array<QLabel*, 8>& labels,
                      std::array<QComboBox*, 8>& lists) {
    // Item i goes to row i % 4 and to the column pair starting at (i / 4) * 2: item 5, named with
    // suffix 6, has its label in row 1, column 2 and its list in column 3.
    auto* layout = new QGridLayout(box);
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        labels[size_t(i)] = TabPage::captionLabel(QStringLiteral("lbl%1_%2").arg(zone, n), box);
        lists[size_t(i)] =
            TabPage::dropDownList(QStringLiteral("CB_%1_%2").arg(zone, n), box, TabPage::digitItems());
        const int row = i % 4;
        const int col = (i / 4) * 2;
        layout->addWidget(labels[size_t(i)], row, col);
        layout->addWidget(lists[size_t(i)], row, col + 1);
    }
    // Only the label columns stretch, so the lists keep their own width.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
}

// Eight check boxes named chk<zone>_1 to chk<zone>_8, four to a column: box i sits in row i % 4,
// column i / 4.
void flags(QGroupBox* box, const QString& zone, std::array<QCheckBox*, 8>& boxes) {
    auto* layout = new QGridLayout(box);
    for (int i = 0; i < 8; ++i) {
        boxes[size_t(i)] = TabPage::named<QCheckBox>(QStringLiteral("chk%1_%2").arg(zone).arg(i + 1), box);
        layout->addWidget(boxes[size_t(i)], i % 4, i / 4);
    }
}
}  // namespace

StationPage::StationPage(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();

    lbl502PortNo = captionLabel(QStringLiteral("lbl502PortNo"), page);
    CB_Port = dropDownList(QStringLiteral("CB_Port"), page);
    // These lists are sized by a character count because their items are filled in later.
    CB_Port->setMinimumContentsLength(12);
    lbl502STNo = captionLabel(QStringLiteral("lbl502STNo"), page);
    CB_STNo = dropDownList(QStringLiteral("CB_STNo"), page);
    CB_STNo->setMinimumContentsLength(10);
    lblSTName = captionLabel(QStringLiteral("lblSTName"), page);
    mskSTName = named<QLineEdit>(QStringLiteral("mskSTName"), page);
    // StationView sets its own length limit on this edit when it connects to the page.
    mskSTName->setMaxLength(12);
    lblSTName->setBuddy(mskSTName);  // the edit is known by its caption, to assistive tools as well
    btnExtDetail = named<QPushButton>(QStringLiteral("btnExtDetail"), page);
    btnInherit = named<QPushButton>(QStringLiteral("btnInherit"), page);
    auto* header = new QHBoxLayout;
    header->addWidget(lbl502PortNo);
    header->addWidget(CB_Port);
    header->addSpacing(12);
    header->addWidget(lbl502STNo);
    header->addWidget(CB_STNo);
    header->addSpacing(12);
    header->addWidget(lblSTName);
    header->addWidget(mskSTName);
    // The stretch pushes the two buttons to the right edge of the header.
    header->addStretch(1);
    header->addWidget(btnExtDetail);
    header->addWidget(btnInherit);

    GB_502 = zoneBox(ZoneId::Z502, page);
    {
        auto* layout = new QGridLayout(GB_502);
        auto* digits = new QHBoxLayout;
        // Four one-character digit lists side by side make up the extension number.
        for (int i = 0; i < 4; ++i) {
            CB_502_STNo[size_t(i)] =
                dropDownList(QStringLiteral("CB_502_STNo%1").arg(i + 1), GB_502, digitItems());
            CB_502_STNo[size_t(i)]->setMinimumContentsLength(1);
            digits->addWidget(CB_502_STNo[size_t(i)]);
        }
        cboDSS = dropDownList(QStringLiteral("cboDSS"), GB_502);
        cboDSS->setMinimumContentsLength(10);
        // It starts hidden; when shown it takes the same row as the digit lists.
        cboDSS->hide();
        digits->addWidget(cboDSS);
        digits->addStretch(1);
        // The digit row spans both columns of the box.
        layout->addLayout(digits, 0, 0, 1, 2);

        lbl502_2 = captionLabel(QStringLiteral("lbl502_2"), GB_502);
        CB_502_STType = dropDownList(QStringLiteral("CB_502_STType"), GB_502);
        chk502_3 = named<QCheckBox>(QStringLiteral("chk502_3"), GB_502);
        chk502_3->hide();
        lbl502_3 = captionLabel(QStringLiteral("lbl502_3"), GB_502);
        CB_DssGP = dropDownList(QStringLiteral("CB_DssGP"), GB_502);
        lbl502_4 = captionLabel(QStringLiteral("lbl502_4"), GB_502);
        CB_502_4 = dropDownList(QStringLiteral("CB_502_4"), GB_502, digitItems());
        lbl502_5 = captionLabel(QStringLiteral("lbl502_5"), GB_502);
        CB_SLTType = dropDownList(QStringLiteral("CB_SLTType"), GB_502, digitItems());
        lbl502_6 = captionLabel(QStringLiteral("lbl502_6"), GB_502);
        CB_CIDMSG = dropDownList(QStringLiteral("CB_CIDMSG"), GB_502);
        chk502_7 = named<QCheckBox>(QStringLiteral("chk502_7"), GB_502);
        chk502_7->hide();
        lbl502_7 = captionLabel(QStringLiteral("lbl502_7"), GB_502);
        CB_CallRes = dropDownList(QStringLiteral("CB_CallRes"), GB_502);
        // Row 0 holds the digits, so the six labelled lists fill rows 1 to 6.
        int row = 1;
        for (auto [label, list] : {std::pair{lbl502_2, CB_502_STType}, std::pair{lbl502_3, CB_DssGP},
                                   std::pair{lbl502_4, CB_502_4}, std::pair{lbl502_5, CB_SLTType},
                                   std::pair{lbl502_6, CB_CIDMSG}, std::pair{lbl502_7, CB_CallRes}}) {
            layout->addWidget(label, row, 0);
            layout->addWidget(list, row++, 1);
        }
        layout->setColumnStretch(0, 1);
        // After the loop row is 7, and stretching that empty row keeps the six pairs packed at the
        // top.
        layout->setRowStretch(row, 1);
    }

    GB_503 = zoneBox(ZoneId::Z503, page);
    // Zones 503 and 504 share the eight-pair layout, and 505 and 506 share the eight check boxes.
    labelledSettings(GB_503, QStringLiteral("503"), lbl503, CB_503);
    GB_504 = zoneBox(ZoneId::Z504, page);
    labelledSettings(GB_504, QStringLiteral("504"), lbl504, CB_504);
    GB_505 = zoneBox(ZoneId::Z505, page);
    flags(GB_505, QStringLiteral("505"), chk505);
    GB_506 = zoneBox(ZoneId::Z506, page);
    flags(GB_506, QStringLiteral("506"), chk506);

    GB_507 = zoneBox(ZoneId::Z507, page);
    {
        auto* layout = new QGridLayout(GB_507);
        lbl507_1 = captionLabel(QStringLiteral("lbl507_1"), GB_507);
        CB_507_1 = dropDownList(QStringLiteral("CB_507_1"), GB_507);
        lbl507_2 = captionLabel(QStringLiteral("lbl507_2"), GB_507);
        CB_507_2 = dropDownList(QStringLiteral("CB_507_2"), GB_507);
        layout->addWidget(lbl507_1, 0, 0);
        layout->addWidget(CB_507_1, 0, 1);
        layout->addWidget(lbl507_2, 1, 0);
        layout->addWidget(CB_507_2, 1, 1);
        layout->setColumnStretch(0, 1);
    }

    GB_508 = zoneBox(ZoneId::Z508, page);
    {
        auto* layout = new QGridLayout(GB_508);
        // Both radio buttons have GB_508 as parent, so Qt's auto-exclusivity lets only one of them
        // be checked.
        opt508_1 = named<QRadioButton>(QStringLiteral("opt508_1"), GB_508);
        CB_508_1 = dropDownList(QStringLiteral("CB_508_1"), GB_508);
        opt508_2 = named<QRadioButton>(QStringLiteral("opt508_2"), GB_508);
        CB_508_2 = dropDownList(QStringLiteral("CB_508_2"), GB_508);
        layout->addWidget(opt508_1, 0, 0);
        layout->addWidget(CB_508_1, 0, 1);
        layout->addWidget(opt508_2, 1, 0);
        layout->addWidget(CB_508_2, 1, 1);
        layout->setColumnStretch(0, 1);
    }

    GB_509 = zoneBox(ZoneId::Z509, page);
    {
        auto* layout = new QVBoxLayout(GB_509);
        CB_509 = dropDownList(QStringLiteral("CB_509"), GB_509);
        SG_509 = named<StringGrid>(QStringLiteral("SG_509"), GB_509);
        // Two columns and two rows with no fixed column; the view writes its two values into row
        // 1.
        SG_509->setFixedCols(0);
        SG_509->setColCount(2);
        SG_509->setRowCount(2);
        SG_509->setDefaultColWidth(scaled(90));
        SG_509->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        SG_509->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The height is three text rows, each with 8 pixels of padding, plus 4: a font height of
        // 16 gives 3 * 24 + 4 = 76 pixels, and with both scroll bars off the grid never scrolls.
        SG_509->setFixedHeight(3 * (fontMetrics().height() + 8) + 4);
        layout->addWidget(CB_509);
        layout->addWidget(SG_509);
        layout->addStretch(1);
    }

    auto* grid = new QGridLayout;
    // GB_502 spans rows 0 and 1 of column 0, beside GB_503 and GB_504.
    grid->addWidget(GB_502, 0, 0, 2, 1);
    grid->addWidget(GB_503, 0, 1);
    grid->addWidget(GB_504, 1, 1);
    grid->addWidget(GB_505, 2, 0);
    grid->addWidget(GB_506, 2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GB_507, 1);
    bottom->addWidget(GB_508, 1);
    bottom->addWidget(GB_509, 1);
    // The bottom row spans both columns, and its three boxes get equal stretch.
    grid->addLayout(bottom, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    // The right column gets twice the spare width of the left one.
    grid->setColumnStretch(1, 2);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(header);
    layout->addLayout(grid);
    // The final stretch keeps the content at the top of the page.
    layout->addStretch(1);
}

}  // namespace pabx
