/*
 * Builds the Zone309 extension-number dialog: a two-column grid of station texts and stored
 * digits, with an OK button that only accepts. The constructor lays out the controls, hands the
 * grid to a DigitGridBinding over the session's document, then fills the grid from the layout and
 * the station list. The binding must exist before FormShow runs, because FormShow gives it its
 * columns. Beeps from the binding pass through this dialog's beeped signal, which sounds the
 * application beep.
 */
#include "frmzone309extno.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "digitgridbinding.h"
#include "session/session.h"
#include "widgets/stringgrid.h"
#include "zones/zone300layout.h"

namespace pabx {

TfrmZone309ExtNo::TfrmZone309ExtNo(Session& session, const Zone300Layout& layout, const QStringList& stations,
                                   QWidget* parent)
    : QDialog(parent), m_session(session) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The beep goes through the dialog's own signal, so the binding's beeps and any other emitter
    // share one handler.
    connect(this, &TfrmZone309ExtNo::beeped, this, [] { QApplication::beep(); });

    sgExtNo = new StringGrid(this);
    sgExtNo->setObjectName(QStringLiteral("sgExtNo"));
    sgExtNo->setColCount(2);
    sgExtNo->setColWidth(0, 80);
    sgExtNo->setColWidth(1, 119);
    sgExtNo->setCellsEditable(true);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(sgExtNo, 1);
    layoutBox->addLayout(buttons);
    resize(240, 360);

    // The binding is made after the grid gets its columns and editability; redrawing on select is
    // off, so moving between cells leaves typed text in place.
    m_binding = new DigitGridBinding(sgExtNo, session.document(), DigitChars::ExtNo, this);
    m_binding->setRedrawOnSelect(false);
    connect(m_binding, &DigitGridBinding::beeped, this, &TfrmZone309ExtNo::beeped);
    FormShow(layout, stations);
}

void TfrmZone309ExtNo::FormShow(const Zone300Layout& layout, const QStringList& stations) {
    const auto& texts = m_session.texts().Zone309ExtNoText;
    setWindowTitle(texts[0]);
    sgExtNo->setCells(0, 0, texts[1]);
    sgExtNo->setCells(1, 0, texts[2]);
    btnOK->setText(texts[4]);

    // Row 0 of the grid holds the headings, so the grid gets rows + 1 rows and entry l is drawn in
    // grid row l + 1.
    const int rows = layout.zone309Entries(int(stations.size()));
    sgExtNo->setRowCount(rows + 1);
    m_binding->setColumns({{layout.zone309ExtNoAddr, Zone300Layout::Zone309Width, rows}});
    const DataDocument& document = m_session.document();
    for (int l = 0; l < rows; ++l) {
        sgExtNo->setCells(0, l + 1, stations[l]);
        sgExtNo->setCells(
            1, l + 1,
            ExtNoDigitsText(document.bytes(layout.zone309ExtNoAddr + Zone300Layout::Zone309Width * l,
                                           Zone300Layout::Zone309Width)));
    }
    // With no entries the grid holds only headings, and no current cell is set.
    if (rows > 0) sgExtNo->setCurrentCell(1, 1);
}

}  // namespace pabx
