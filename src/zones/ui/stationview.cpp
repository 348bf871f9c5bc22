/*
 * Shows the settings of one port on the station page, read from the data image, and writes each
 * change back at once. refresh must run first: it rebuilds m_zones, which gives the image place of
 * each setting, port and index, and fills the lists that depend on the model and the directory.
 * The port comes from the CB_Port row through the extension directory; port 0 means none and stops
 * the showing and every write. m_showing is held while values are shown, so the signals the
 * showing fires write nothing back. Edits to station numbers, types and DSS masters rebuild the
 * station lists through a hook before reshowing.
 */
#include "stationview.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>

#include "comboitem.h"
#include "core/datadocument.h"
#include "core/model.h"
#include "frminherit.h"
#include "latin1validator.h"
#include "session/session.h"
#include "stationpage.h"
#include "widgets/dialogservice.h"
#include "zones/extensiondirectory.h"
#include "zones/inheritance.h"
#include "zones/zonenames.h"

namespace pabx {

namespace {
void fill(QComboBox* combo, const QStringList& items) {
    combo->clear();
    combo->addItems(items);
}
}  // namespace

StationView::StationView(StationPage& page, Session& session, ExtensionDirectory& directory, QObject* parent)
    : QObject(parent), m_page(page), m_session(session), m_directory(directory) {
    StationPage& p = page;
    // The two header lists have the same rows in the same order, so each click moves the other
    // list to the same row before showing.
    connect(p.CB_Port, &QComboBox::activated, this, &StationView::CB_PortClick);
    connect(p.CB_STNo, &QComboBox::activated, this, &StationView::CB_STNoClick);
    // All four digit boxes share one handler, which reads the four boxes together.
    for (QComboBox* box : p.CB_502_STNo)
        connect(box, &QComboBox::activated, this, &StationView::CB_502_STNo1Click);
    connect(p.CB_502_STType, &QComboBox::activated, this, &StationView::CB_502_STTypeClick);
    connect(p.cboDSS, &QComboBox::activated, this, &StationView::cboDSSClick);
    // Each of these lists stores its activated item as the setting's value at index 0; an
    // activation with no item (-1) is dropped by writeSetting.
    const auto nibble = [this](QComboBox* combo, StationSetting setting) {
        connect(combo, &QComboBox::activated, this,
                [this, setting](int item) { writeSetting(setting, 0, item); });
    };
    nibble(p.CB_DssGP, StationSetting::DssGroup);
    nibble(p.CB_502_4, StationSetting::Ring);
    nibble(p.CB_SLTType, StationSetting::SltType);
    nibble(p.CB_CIDMSG, StationSetting::CidMsg);
    nibble(p.CB_CallRes, StationSetting::CallRes);
    // The length limit and the accepted characters follow the stored name, replacing the limit the
    // page set.
    p.mskSTName->setMaxLength(NameLength);
    p.mskSTName->setValidator(new Latin1Validator(p.mskSTName));
    // textEdited fires only for the user's typing, not for setText, so showing a name writes
    // nothing back.
    connect(p.mskSTName, &QLineEdit::textEdited, this, &StationView::mskSTNameKeyUp);
    for (int k = 0; k < 8; ++k) {
        // Activating any of the eight boxes rewrites all eight settings of its zone from their
        // current items.
        connect(p.CB_503[size_t(k)], &QComboBox::activated, this,
                [this] { writeGroup(StationSetting::Zone503, m_page.CB_503); });
        connect(p.CB_504[size_t(k)], &QComboBox::activated, this,
                [this] { writeGroup(StationSetting::Zone504, m_page.CB_504); });
        // toggled also fires for setChecked while a port is shown, and m_showing keeps that from
        // writing the shown value back.
        connect(p.chk505[size_t(k)], &QCheckBox::toggled, this, [this, k](bool checked) {
            if (!m_showing) writeSetting(StationSetting::Zone505, k, checked ? 1 : 0);
        });
        connect(p.chk506[size_t(k)], &QCheckBox::toggled, this, [this, k](bool checked) {
            if (!m_showing) writeSetting(StationSetting::Zone506, k, checked ? 1 : 0);
        });
    }
    // These values are converted with ItemToBcd before writing; showPort reads them back with
    // BcdToItem.
    connect(p.CB_507_1, &QComboBox::activated, this,
            [this](int item) { writeSetting(StationSetting::TimeLimit, 0, ItemToBcd(item)); });
    connect(p.CB_507_2, &QComboBox::activated, this,
            [this](int item) { writeSetting(StationSetting::FacGroup, 0, ItemToBcd(item)); });
    // Only the button that turns on acts, so a switch between the two buttons runs opt508Click
    // once.
    connect(p.opt508_1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opt508Click(1);
    });
    connect(p.opt508_2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) opt508Click(2);
    });
    // The filter catches focus arriving on either button; see eventFilter.
    p.opt508_1->installEventFilter(this);
    p.opt508_2->installEventFilter(this);
    connect(p.CB_508_1, &QComboBox::activated, this, &StationView::CB_508_1Click);
    connect(p.CB_508_2, &QComboBox::activated, this, &StationView::CB_508_2Click);
    // Both a click and a keyboard selection in SG_509 reload CB_509 for the current column.
    connect(p.SG_509, &StringGrid::cellClicked, this, &StationView::SG_509Click);
    connect(p.SG_509, &StringGrid::cellSelected, this, &StationView::SG_509Click);
    connect(p.CB_509, &QComboBox::activated, this, &StationView::CB_509Click);
    connect(p.btnInherit, &QPushButton::clicked, this, &StationView::btnInheritClick);
}

bool StationView::eventFilter(QObject* watched, QEvent* event) {
    // Entering a hot-line button: the focus arrives on it by the mouse or the keyboard.
    if (event->type() == QEvent::FocusIn && (watched == m_page.opt508_1 || watched == m_page.opt508_2)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus given by the program, such as on window activation, has other reasons and leaves
        // the stored target alone.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            opt508Enter(watched == m_page.opt508_1 ? 1 : 2);
    }
    // The event is always passed on, so the button still takes the focus.
    return QObject::eventFilter(watched, event);
}

int StationView::shownPort() const {
    const int row = m_page.CB_Port->currentIndex();
    // Only the first StationCount rows, held within 0 to Ports, map to a port; with StationCount
    // 40, row 45 gives 0, the same as no row selected.
    const int rows = std::clamp(m_directory.StationCount, 0, ExtensionDirectory::Ports);
    if (row < 0 || row >= rows) return 0;
    return m_directory.PortOfListPos[size_t(row)];
}

std::optional<int> StationView::read(StationSetting setting, int port, int index) const {
    return ReadPlace(m_session.document().image(), m_zones.place(setting, port, index));
}

bool StationView::speedDialHotLine() const {
    // Whether the speed-dial hot-line button is offered is read from its visibility, which this
    // class never sets.
    return !m_page.opt508_2->isHidden();
}

void StationView::writeSetting(StationSetting setting, int index, int value) {
    const int port = shownPort();
    // No port, or a negative value such as an activation with no item, writes nothing and leaves
    // the modified flag alone.
    if (port == 0 || value < 0) return;
    m_session.document().setModified(true);
    WritePlace(m_session.document(), m_zones.place(setting, port, index), value);
}

void StationView::writeGroup(StationSetting setting, const std::array<QComboBox*, 8>& boxes) {
    const int port = shownPort();
    if (port == 0) return;
    m_session.document().setModified(true);
    // A box that shows nothing keeps its nibble as stored.
    for (int k = 0; k < 8; ++k) {
        const int item = boxes[size_t(k)]->currentIndex();
        if (item >= 0) WritePlace(m_session.document(), m_zones.place(setting, port, k), item);
    }
}

void StationView::refresh(int facRows) {
    const Model& model = m_session.model();
    // The zone map is rebuilt first, because every read and write below goes through it.
    m_zones = StationZonesOf(model);
    const MainState& state = m_session.state();
    fill(m_page.CB_DssGP, DssGroupItems(state.CBZero, state.KeyGroupCaption, model.Z501GroupCount));
    // Item 0 is selected so that the list is not blank even when no port can be shown.
    m_page.CB_DssGP->setCurrentIndex(0);
    fill(m_page.CB_507_2, FacGroupItems(m_session.texts().FACAnyCaption, facRows));
    fill(m_page.CB_508_1,
         QStringList{state.CBZero} + m_directory.stationNumberItems(StationListForm::FullBuild));
    fill(m_page.CB_508_2, SpeedDialHotLineItems(state.CBZero));
    showPort(true);
}

void StationView::ShowStationSettings() {
    showPort(false);
}

void StationView::showDigits(int number, const DigitBoxVisibility& visible) {
    const std::array<int, 4> items = StationDigitItems(number);
    for (size_t i = 0; i < 4; ++i) {
        // An empty visibility entry leaves that box's visibility as it is; every box gets its
        // digit item.
        if (visible[i]) m_page.CB_502_STNo[i]->setVisible(*visible[i]);
        ShowStoredItem(m_page.CB_502_STNo[i], items[i]);
    }
}

void StationView::showHotLine(int kind, int target) {
    StationPage& p = m_page;
    if (kind == 0) {
        p.opt508_1->setChecked(true);
        // A station hot line shows its target port as that port's item in CB_508_1; the other list
        // is disabled and set to item 0.
        ShowStoredItem(p.CB_508_1, m_directory.itemOfPort(uint8_t(target)));
        p.CB_508_1->setEnabled(true);
        p.CB_508_2->setEnabled(false);
        ShowStoredItem(p.CB_508_2, 0);
    } else {
        p.opt508_2->setChecked(true);
        // For a speed-dial hot line the stored target is itself the item of CB_508_2.
        ShowStoredItem(p.CB_508_2, target);
        p.CB_508_1->setEnabled(false);
        p.CB_508_2->setEnabled(true);
        ShowStoredItem(p.CB_508_1, 0);
    }
}

void StationView::showPort(bool refresh) {
    const int port = shownPort();
    if (port == 0) return;
    // m_showing stays true until the function returns on any path, so the toggled handlers ignore
    // the setChecked calls below.
    const QScopedValueRollback showing(m_showing, true);
    StationPage& p = m_page;
    const int number = m_directory.ExtNo[size_t(port)];
    const std::optional<int> type = read(StationSetting::Type, port);
    ShowStoredItem(p.CB_502_STType, type);
    // An empty read compares unequal, so a port whose type cannot be read is not treated as a
    // console.
    const bool console = type == StationZones::DssConsoleType;
    if (refresh) {
        // On refresh the digit boxes are laid out anew and then hidden for a console; the DSS list
        // is shown for any console without asking dssConsoles.
        showDigits(number, RefreshDigitBoxes(number));
        for (QComboBox* box : p.CB_502_STNo)
            if (console) box->hide();
        p.cboDSS->setVisible(console);
    } else if (console && dssConsoles()) {
        p.cboDSS->show();
        for (QComboBox* box : p.CB_502_STNo) box->hide();
        ShowStoredItem(p.cboDSS, DssMasterItem(m_directory, read(StationSetting::Master, port).value_or(0)));
    } else {
        p.cboDSS->hide();
        showDigits(number, ShownDigitBoxes(number, m_directory.DigitCount));
    }
    ShowStoredItem(p.CB_DssGP, read(StationSetting::DssGroup, port));
    ShowStoredItem(p.CB_SLTType, read(StationSetting::SltType, port));
    ShowStoredItem(p.CB_502_4, read(StationSetting::Ring, port));
    ShowStoredItem(p.CB_CIDMSG, read(StationSetting::CidMsg, port));
    ShowStoredItem(p.CB_CallRes, read(StationSetting::CallRes, port));

    const std::optional<int> name = m_zones.nameBytes(port);
    // A port with no name place shows an empty name.
    p.mskSTName->setText(name ? NameText(m_session.document().bytes(*name, NameLength)) : QString());

    for (size_t k = 0; k < 8; ++k) {
        ShowStoredItem(p.CB_503[k], read(StationSetting::Zone503, port, int(k)));
        ShowStoredItem(p.CB_504[k], read(StationSetting::Zone504, port, int(k)));
    }
    // Comparing an empty read with 1 gives false, so an unreadable flag shows unchecked.
    for (int k = 7; k >= 0; --k) p.chk505[size_t(k)]->setChecked(read(StationSetting::Zone505, port, k) == 1);
    for (int k = 7; k >= 0; --k) p.chk506[size_t(k)]->setChecked(read(StationSetting::Zone506, port, k) == 1);

    const std::optional<int> limit = read(StationSetting::TimeLimit, port);
    const std::optional<int> group = read(StationSetting::FacGroup, port);
    // An empty read reaches ShowStoredItem empty instead of being converted.
    ShowStoredItem(p.CB_507_1, limit ? std::optional(BcdToItem(uint8_t(*limit))) : std::nullopt);
    ShowStoredItem(p.CB_507_2, group ? std::optional(BcdToItem(uint8_t(*group))) : std::nullopt);

    // The kind is read only when the speed-dial button is offered; otherwise every hot line is
    // shown as a station hot line, and an unreadable target counts as 0.
    const int kind = speedDialHotLine() ? read(StationSetting::HotLineKind, port).value_or(0) : 0;
    const int target = read(StationSetting::HotLineTarget, port).value_or(0);
    if (refresh && m_session.state().ModelCode == 9) {
        // Model 9 shows every hot line as a station hot line, its enabled states as they were.
        p.opt508_1->setChecked(true);
        ShowStoredItem(p.CB_508_1, m_directory.itemOfPort(uint8_t(target)));
    } else {
        showHotLine(kind, target);
    }

    const QString& caption = m_session.state().Zone509MainCaption;
    const std::optional<int> first = read(StationSetting::Zone509First, port);
    const std::optional<int> second = read(StationSetting::Zone509Second, port);
    // Each cell shows the caption followed by the stored number, so a stored 3 shows the caption
    // then 3; an unreadable value leaves the cell empty.
    p.SG_509->setCells(0, 1, first ? caption + QString::number(*first) : QString());
    p.SG_509->setCells(1, 1, second ? caption + QString::number(*second) : QString());
    // On refresh the first cell is selected and CB_509 is filled for its column, as SG_509Click
    // would do.
    if (refresh) {
        p.SG_509->setCurrentCell(0, 1);
        fillZone509(0);
    }
    // CB_509 shows the first value here, whichever column is current.
    ShowStoredItem(p.CB_509, first);
}

void StationView::fillZone509(int column) {
    // The bounds are read again each time because the image may have changed; when there are none,
    // -1 is passed as the bound.
    m_509Bounds = Zone509Bounds(m_session.model(), m_session.document().image());
    const int bound = m_509Bounds ? (column == 0 ? m_509Bounds->first : m_509Bounds->second) : -1;
    fill(m_page.CB_509, Zone509Items(m_session.state().Zone509MainCaption, bound));
}

void StationView::CB_PortClick() {
    m_page.CB_STNo->setCurrentIndex(m_page.CB_Port->currentIndex());
    ShowStationSettings();
}

void StationView::CB_STNoClick() {
    m_page.CB_Port->setCurrentIndex(m_page.CB_STNo->currentIndex());
    ShowStationSettings();
}

void StationView::rebuildAndShow() {
    const int row = m_page.CB_Port->currentIndex();
    // The hook may replace the lists' items, so the row is taken before it runs and set on both
    // lists after; without a hook the port is only reshown.
    if (m_hooks.rebuildStationLists) m_hooks.rebuildStationLists();
    m_page.CB_Port->setCurrentIndex(row);
    m_page.CB_STNo->setCurrentIndex(row);
    ShowStationSettings();
}

void StationView::CB_502_STNo1Click() {
    const int port = shownPort();
    if (port == 0) return;
    DataDocument& document = m_session.document();
    // The document is marked modified before the checks, so it stays marked even when nothing is
    // written.
    document.setModified(true);
    const int digits = m_directory.DigitCount;
    std::array<int, 4> items{};
    for (size_t i = 0; i < 4; ++i) items[i] = m_page.CB_502_STNo[i]->currentIndex();
    // The boxes the digit count uses must each show a digit.
    for (int i = 4 - digits; i < 4 && i >= 0; ++i)
        if (items[size_t(i)] < 0) return;
    // Only the last DigitCount boxes form the number: with DigitCount 3, boxes 1 to 3 must show a
    // digit and box 0 is ignored; a count above 4 makes the check loop empty.
    const std::optional<int> number = StationNumberFromDigits(digits, items);
    const std::optional<int> word = m_zones.numberWord(port);
    if (!number || !word) return;
    // A port counts as a console if either the shown type or the stored type says so, and
    // StationNumberTaken is told which.
    const bool console = m_page.CB_502_STType->currentIndex() == StationZones::DssConsoleType ||
                         read(StationSetting::Type, port) == StationZones::DssConsoleType;
    if (StationNumberTaken(m_directory, port, *number, console)) {
        // A taken number is refused: message 29 is shown, the digit boxes return to the port's own
        // number, and nothing is written.
        DialogService::current().inform(m_page.window(), m_session.texts().messageString(29));
        const QScopedValueRollback showing(m_showing, true);
        const int own = m_directory.ExtNo[size_t(port)];
        showDigits(own, RefreshDigitBoxes(own));
        return;
    }
    // The number word is rewritten and the lists are rebuilt, because both lists show station
    // numbers.
    document.setWord(*word, uint16_t(*number));
    rebuildAndShow();
}

void StationView::CB_502_STTypeClick() {
    const int port = shownPort();
    const int type = m_page.CB_502_STType->currentIndex();
    if (port == 0 || type < 0) return;
    // The type is stored first, so a console type is kept even when dssConsoles is false and the
    // display stays as it was.
    WritePlace(m_session.document(), m_zones.place(StationSetting::Type, port), type);
    if (type == StationZones::DssConsoleType && !dssConsoles()) return;
    if (type == StationZones::DssConsoleType) {
        for (QComboBox* box : m_page.CB_502_STNo) box->hide();
        m_page.cboDSS->show();
        if (m_page.cboDSS->count() > 0) m_page.cboDSS->setCurrentIndex(0);
        // Becoming a console selects the first master item and clears the port's number word to 0
        // before the lists are rebuilt.
        if (const std::optional<int> word = m_zones.numberWord(port)) m_session.document().setWord(*word, 0);
        rebuildAndShow();
        return;
    }
    m_page.cboDSS->hide();
    ShowStationSettings();
}

void StationView::cboDSSClick(int item) {
    const int port = shownPort();
    // Item 0 stores master 0; any other item is looked up in DssPortOfItem, which is why items at
    // or past Ports are refused.
    if (port == 0 || item < 0 || item >= ExtensionDirectory::Ports) return;
    WritePlace(m_session.document(), m_zones.place(StationSetting::Master, port),
               item == 0 ? 0 : m_directory.DssPortOfItem[size_t(item)]);
    rebuildAndShow();
}

void StationView::mskSTNameKeyUp() {
    // One model takes a name only for the ports of the first 17 rows.
    if (m_session.state().ModelCode == 0 && m_page.CB_Port->currentIndex() > 16) return;
    const int port = shownPort();
    // A port with no name place takes no name.
    const std::optional<int> offset = port ? m_zones.nameBytes(port) : std::nullopt;
    if (!offset) return;
    const std::optional<QByteArray> bytes = NameBytes(m_page.mskSTName->text());
    if (!bytes) {
        // A character the data cannot hold is refused: the name stays as stored.
        QApplication::beep();
        m_page.mskSTName->setText(NameText(m_session.document().bytes(*offset, NameLength)));
        return;
    }
    m_session.document().setModified(true);
    // Each accepted keystroke stores the whole name at once.
    m_session.document().setBytes(*offset, *bytes);
}

void StationView::opt508Enter(int button) {
    const int port = shownPort();
    // Entering a button from the keyboard or with the mouse clears the stored target to 0 and
    // shows item 0 in that button's list; while showing, this does nothing.
    if (m_showing || port == 0) return;
    WritePlace(m_session.document(), m_zones.place(StationSetting::HotLineTarget, port), 0);
    ShowStoredItem(button == 1 ? m_page.CB_508_1 : m_page.CB_508_2, 0);
}

void StationView::opt508Click(int button) {
    const int port = shownPort();
    if (m_showing || port == 0) return;
    StationPage& p = m_page;
    // The stored target is shown in the chosen button's list, mapped to a port item for a station
    // line and used as the item itself for a speed-dial line; the other list is set to 0.
    const int target = read(StationSetting::HotLineTarget, port).value_or(0);
    p.CB_508_1->setEnabled(button == 1);
    p.CB_508_2->setEnabled(button == 2);
    if (button == 1) {
        ShowStoredItem(p.CB_508_1, m_directory.itemOfPort(uint8_t(target)));
        ShowStoredItem(p.CB_508_2, 0);
    } else {
        ShowStoredItem(p.CB_508_2, target);
        ShowStoredItem(p.CB_508_1, 0);
    }
    // The kind stored is 1 for the speed-dial button and 0 for the station button.
    WritePlace(m_session.document(), m_zones.place(StationSetting::HotLineKind, port), button == 2 ? 1 : 0);
}

void StationView::CB_508_1Click(int item) {
    // The item is turned into a port number before it is stored.
    writeSetting(StationSetting::HotLineTarget, 0, m_directory.portOfItem(item));
}

void StationView::CB_508_2Click(int item) {
    // Only items that fit in a byte are stored, and the item itself is the target.
    if (item <= 0xFF) writeSetting(StationSetting::HotLineTarget, 0, item);
}

void StationView::SG_509Click() {
    const int port = shownPort();
    if (m_showing || port == 0) return;
    const int column = m_page.SG_509->Col();
    // The list is refilled for the column's bound and then shows that column's stored value.
    fillZone509(column);
    ShowStoredItem(m_page.CB_509,
                   read(column == 0 ? StationSetting::Zone509First : StationSetting::Zone509Second, port));
}

void StationView::CB_509Click(int item) {
    const bool first = m_page.SG_509->Col() == 0;
    writeSetting(first ? StationSetting::Zone509First : StationSetting::Zone509Second, 0, item);
    // The cell takes the chosen item's text, but only when a port is shown.
    if (shownPort() != 0) m_page.SG_509->setCells(first ? 0 : 1, 1, m_page.CB_509->itemText(item));
}

QString StationView::nameOf(int port) const {
    const std::optional<int> offset = m_zones.nameBytes(port);
    // A port with no name place gives an empty text.
    return offset ? NameText(m_session.document().bytes(*offset, NameLength)) : QString();
}

DetailRows StationView::extensionRows() const {
    const StationPage& p = m_page;
    DetailRows rows;
    // The captions and the OK text come from the page and the session texts, so the detail table
    // matches the page's own captions.
    rows.caption = p.btnExtDetail->text();
    rows.okText = m_session.texts().HardWareSettingFormText[7];
    rows.headers = {p.lbl502PortNo->text(), p.lbl502STNo->text(), p.lblSTName->text()};
    const int listed = std::clamp(m_directory.StationCount, 0, ExtensionDirectory::Ports);
    for (int i = 0; i < p.CB_Port->count(); ++i) {
        // Rows past StationCount have no port and use entry 0 of the directory.
        const int port = i < listed ? m_directory.PortOfListPos[size_t(i)] : 0;
        rows.rows << QStringList{p.CB_Port->itemText(i), p.CB_STNo->itemText(i), nameOf(port)};
    }
    return rows;
}

void StationView::btnInheritClick() {
    const int port = shownPort();
    if (port == 0) return;
    const StationPage& p = m_page;
    // The source is taken from the widgets, not from the image: their captions become the dialog's
    // headings, and the page's current values become the settings to copy.
    InheritSource source;
    source.portCaption = p.lbl502PortNo->text();
    source.portText = p.CB_Port->currentText();
    source.numberCaption = p.lbl502STNo->text();
    source.numberText = QString::number(m_directory.ExtNo[size_t(port)]);
    source.nameCaption = p.lblSTName->text();
    source.nameText = p.mskSTName->text();
    source.zone503Caption = p.GB_503->title();
    source.zone504Caption = p.GB_504->title();
    source.zone505Caption = p.GB_505->title();
    source.zone506Caption = p.GB_506->title();
    source.zone507Caption = p.GB_507->title();
    for (size_t k = 0; k < 8; ++k) {
        source.labels503[k] = p.lbl503[k]->text();
        source.labels504[k] = p.lbl504[k]->text();
        source.checks505[k] = p.chk505[k]->text();
        source.checks506[k] = p.chk506[k]->text();
        source.settings.zone503[k] = p.CB_503[k]->currentIndex();
        source.settings.zone504[k] = p.CB_504[k]->currentIndex();
        source.settings.zone505[k] = p.chk505[k]->isChecked();
        source.settings.zone506[k] = p.chk506[k]->isChecked();
    }
    source.label507_1 = p.lbl507_1->text();
    source.label507_2 = p.lbl507_2->text();
    for (int i = 0; i < p.CB_507_1->count(); ++i) source.items507_1 << p.CB_507_1->itemText(i);
    for (int i = 0; i < p.CB_507_2->count(); ++i) source.items507_2 << p.CB_507_2->itemText(i);
    source.settings.timeLimit = p.CB_507_1->currentIndex();
    source.settings.facGroup = p.CB_507_2->currentIndex();
    const int listed = std::clamp(m_directory.StationCount, 0, ExtensionDirectory::Ports);
    for (int i = 0; i < p.CB_Port->count(); ++i) {
        // Rows past StationCount use entry 0 of ExtNo.
        const int q = i < listed ? m_directory.PortOfListPos[size_t(i)] : 0;
        source.stations << InheritListItem(
            p.CB_Port->itemText(i), InheritNumberText(m_directory.ExtNo[size_t(q)], m_directory.DigitCount),
            nameOf(q));
    }

    TfrmInherit dialog(m_session.texts(), source, m_page.window());
    DialogService::current().exec(dialog);
    // Nothing is written unless the dialog reports that the settings were applied.
    if (!dialog.InheritApplied) return;
    DataDocument& document = m_session.document();
    const InheritedSettings settings = dialog.settings();
    // Checked rows past StationCount have no port and are skipped; each other row's port gets the
    // settings.
    for (int row : dialog.checkedRows())
        if (row < listed)
            ApplyInheritedSettings(document, m_zones, settings, m_directory.PortOfListPos[size_t(row)]);
    document.setModified(true);
    // The shown port is reloaded, since it may be one of those that were overwritten.
    ShowStationSettings();
}

}  // namespace pabx
