/*
 * Builds the key pad page and keeps it in step with the data image behind m_source. The zone
 * buttons and the group, telephone-type and console lists decide the arrangement, which arrange()
 * applies to the 64 picture-and-list pairs. ShowKeyPhoneKeys or ShowDssConsoleKeys then paint each
 * key from the bytes KeyCodec reads. KeyView records the zone the pad shows. A click on a picture
 * steps the kind held in its Tag property. A click or choice in a list goes through
 * StoreKeyAssignment and keyAt to write the value and kind bytes back and repaint the key with
 * present().
 */
#include "keypadpage.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStringListModel>
#include <QVBoxLayout>

#include "keypad/keyposindex.h"
#include "keypad/keypresentation.h"
#include "keypicture.h"
#include "zones/speeddial.h"

namespace pabx {

namespace {
// The most groups a list offers: the painters take the group as one byte.
constexpr int kMaxGroups = 256;
}  // namespace

// The key face is a rounded rectangle in the kind's colour with an outline darkened by a factor of
// 1.6. Each kind's picture is painted once here and reused by every key of that kind.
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
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The label stands on the left, clear of the value list that covers the key from 25 pixels on.
    painter.drawText(QRect(3, 0, 22, 30), Qt::AlignVCenter | Qt::AlignHCenter, label);
    return picture;
}

KeyPadPage::KeyPadPage(QWidget* parent) : TabPage(parent) {
    QWidget* page = content();
    pnlKeyPad = named<QFrame>(QStringLiteral("pnlKeyPad"), page);
    pnlKeyPad->setFrameShape(QFrame::StyledPanel);
    pnlKeyPad->setMinimumSize(787, 474);

    spdZ500 = named<QToolButton>(QStringLiteral("spdZ500"), pnlKeyPad);
    spdZ500->setText(QStringLiteral("Z500"));
    // The button that is not auto-raised marks the zone the pad shows; spdZ500Click and
    // spdZ501Click swap the two settings.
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

    // m_pictures is indexed by the kind's number, the same index present() and the legends use.
    m_pictures[size_t(KeyKind::ST)] = keyPicture(QColor(0x4a, 0x7d, 0xe0), QStringLiteral("ST"));
    m_pictures[size_t(KeyKind::CO)] = keyPicture(QColor(0x4c, 0xb8, 0x50), QStringLiteral("CO"));
    m_pictures[size_t(KeyKind::FN)] = keyPicture(QColor(0xf0, 0xd0, 0x40), QStringLiteral("FN"));
    m_pictures[size_t(KeyKind::SPD)] = keyPicture(QColor(0xe0, 0x4a, 0x4a), QStringLiteral("SPD"));
    auto legend = [this](const QString& name, KeyKind kind) {
        auto* image = named<QLabel>(name, pnlKeyPad);
        image->setPixmap(m_pictures[size_t(kind)]);
        image->setFixedSize(80, 30);
        return image;
    };
    imgST = legend(QStringLiteral("imgST"), KeyKind::ST);
    imgCO = legend(QStringLiteral("imgCO"), KeyKind::CO);
    imgSPD = legend(QStringLiteral("imgSPD"), KeyKind::SPD);
    imgFN = legend(QStringLiteral("imgFN"), KeyKind::FN);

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
            auto* image = named<KeyPicture>(QStringLiteral("img") + digits, pnlKeyPad);
            image->setGeometry(imageGeometry(r, c));
            // Until a key is painted its tag names the key of the five-column layouts.
            image->setProperty("Tag", r >= 3 && c < 5 ? 5 * (r - 3) + c + 1 : 0);
            auto* box = dropDownList(QStringLiteral("cb") + digits, pnlKeyPad);
            // The lists are placed by hand and never measure their items. Each has a string list of
            // its own: a new list of items is then a reset of its model, not a new model.
            box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box->setModel(new QStringListModel(box));
            box->setFont(listFont);
            box->setGeometry(listGeometry(r, c));
            // The list covers the picture from 25 pixels on, so it is raised above it.
            box->raise();
            img[size_t(r)][size_t(c)] = image;
            cb[size_t(r)][size_t(c)] = box;
            // The captured row and column name the pair; both handlers record them in EditRow and
            // EditCol.
            connect(image, &KeyPicture::clicked, this, [this, r, c] { imgClick(r, c); });
            connect(box, &QComboBox::activated, this, [this, r, c] { cbClick(r, c); });
        }
    }
    // Tab moves through the 64 lists in position order, then on to the group, type, function and
    // console lists.
    QWidget* previous = nullptr;
    for (int p = 0; p < PadPositions; ++p) {
        QWidget* box = list(p);
        if (previous) setTabOrder(previous, box);
        previous = box;
    }
    for (QWidget* next : {static_cast<QWidget*>(CB_500_Group), static_cast<QWidget*>(CB_PHONETYPE),
                          static_cast<QWidget*>(CB_KeyFunc), static_cast<QWidget*>(CB_DSS_PHONE)}) {
        setTabOrder(previous, next);
        previous = next;
    }

    cboSTNo = dropDownList(QStringLiteral("cboSTNo"), pnlKeyPad);
    // cboSTNo stays hidden; setStationList refills it with the none item and the station numbers.
    cboSTNo->setGeometry(720, 432, 60, 21);
    cboSTNo->hide();

    connect(spdZ500, &QToolButton::clicked, this, &KeyPadPage::spdZ500Click);
    connect(spdZ501, &QToolButton::clicked, this, &KeyPadPage::spdZ501Click);
    connect(CB_500_Group, &QComboBox::activated, this, &KeyPadPage::CB_500_GroupClick);
    connect(CB_PHONETYPE, &QComboBox::activated, this, &KeyPadPage::CB_PHONETYPEClick);
    connect(CB_DSS_PHONE, &QComboBox::activated, this, &KeyPadPage::CB_DSS_PHONEClick);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pnlKeyPad, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
}

KeyPadPage::~KeyPadPage() = default;

void KeyPadPage::setStationList(const KeyStationList& stations) {
    m_stations = stations;
    // The station-list signature in kindItems includes this count, so the next station key painted
    // gets a rebuilt list.
    ++m_stationGeneration;
    cboSTNo->clear();
    cboSTNo->addItems(StationItems(m_source ? m_source->noneText() : QString(), m_stations));
}

void KeyPadPage::RefreshKeyPad() {
    if (!m_source) return;
    const Model& model = m_source->model();
    CB_PHONETYPE->clear();
    // Names past the last type code are not offered: five names and three codes give three items.
    CB_PHONETYPE->addItems(model.PhoneTypeNames.mid(0, qsizetype(model.PhoneTypeCode.size())));
    CB_PHONETYPE->setCurrentIndex(CB_PHONETYPE->count() > 0 ? 0 : -1);
    CB_DSS_PHONE->hide();
    CB_DSS_PHONE->setCurrentIndex(0);
    // Entering the Z500 view rebuilds the groups and paints group 0 with the first telephone type.
    spdZ500Click();
}

void KeyPadPage::fillGroups(int count) {
    CB_500_Group->clear();
    const QString caption = m_source ? m_source->groupCaption() : QString();
    // A negative count gives an empty list and no current item; otherwise the items read caption 1
    // to caption n.
    const int groups = std::clamp(count, 0, kMaxGroups);
    QStringList items;
    items.reserve(groups);
    for (int n = 1; n <= groups; ++n) items.append(caption + QString::number(n));
    CB_500_Group->addItems(items);
    CB_500_Group->setCurrentIndex(groups > 0 ? 0 : -1);
}

void KeyPadPage::spdZ500Click() {
    if (!m_source) return;
    fillGroups(m_source->model().Z500GroupCount);
    CB_PHONETYPE->show();
    CB_DSS_PHONE->hide();
    spdZ500->setAutoRaise(false);
    spdZ501->setAutoRaise(true);
    CB_KeyFunc->setCurrentIndex(CB_KeyFunc->count() > 0 ? 0 : -1);
    CB_PHONETYPE->setCurrentIndex(CB_PHONETYPE->count() > 0 ? 0 : -1);
    CB_PHONETYPEClick();
}

void KeyPadPage::spdZ501Click() {
    if (!m_source) return;
    CB_PHONETYPE->hide();
    CB_DSS_PHONE->show();
    fillGroups(m_source->model().Z501GroupCount);
    spdZ500->setAutoRaise(true);
    spdZ501->setAutoRaise(false);
    // KeyView is set before the check below, so clicks made without a group still go to the
    // console zone, where keyAt rejects them.
    KeyView = 1;
    // Entering the view always shows the whole grid, whatever console the list names.
    if (CB_500_Group->currentIndex() < 0) {
        hideKeys();
        return;
    }
    arrange(FullGridArrangement());
    // fillGroups has just chosen item 0, so group 0 is painted.
    ShowDssConsoleKeys(0);
}

void KeyPadPage::CB_500_GroupClick() {
    const int group = CB_500_Group->currentIndex();
    if (group < 0) return;
    // A group change keeps the current arrangement; only the keys' pictures and lists are
    // repainted.
    if (dssViewActive())
        ShowDssConsoleKeys(uint8_t(group));
    else
        ShowKeyPhoneKeys(uint8_t(group));
}

void KeyPadPage::CB_PHONETYPEClick() {
    const int group = CB_500_Group->currentIndex();
    const std::optional<int> layout = chosenLayout();
    // Without a telephone type, or without a group, the pad shows no key.
    if (!layout || group < 0) {
        hideKeys();
        KeyView = 0;
        return;
    }
    arrange(KeyTelephoneArrangement(*layout));
    ShowKeyPhoneKeys(uint8_t(group));
}

void KeyPadPage::CB_DSS_PHONEClick() {
    // With no console chosen, the index -1 becomes console 255, which keeps the grid and hides
    // keys 60 to 63.
    ApplyDssPhoneLayout(uint8_t(CB_DSS_PHONE->currentIndex()));
}

void KeyPadPage::ApplyDssPhoneLayout(uint8_t console) {
    const int group = CB_500_Group->currentIndex();
    if (group < 0) {
        hideKeys();
        KeyView = 1;
        return;
    }
    arrange(DssConsoleArrangement(console));
    ShowDssConsoleKeys(uint8_t(group));
}

// The chosen type's code, low byte only, is the layout. A code of 8 or more passes through. Each
// caller then rejects it, either against KeyTelephoneLayouts or because KeyTelephoneArrangement
// shows nothing for it.
std::optional<int> KeyPadPage::chosenLayout() const {
    if (!m_source) return std::nullopt;
    const Model& model = m_source->model();
    const int item = CB_PHONETYPE->currentIndex();
    const int types = int(std::min(model.PhoneTypeNames.size(), qsizetype(model.PhoneTypeCode.size())));
    if (item < 0 || item >= types) return std::nullopt;
    return model.PhoneTypeCode[size_t(item)] & 0xFF;
}

int KeyPadPage::speedDialCount() const {
    return m_source ? SpeedDialCount(m_source->model(), m_source->image()) : 0;
}

// Every position is moved even when hidden, so a later arrangement that shows it finds it in
// place.
void KeyPadPage::arrange(const PadArrangement& pad) {
    for (int p = 0; p < PadPositions; ++p) {
        const QPoint place = pad.image[size_t(p)];
        picture(p)->move(place);
        list(p)->move(ListPlaceFor(place));
        picture(p)->setVisible(pad.shown[size_t(p)]);
        list(p)->setVisible(pad.shown[size_t(p)]);
    }
}

void KeyPadPage::hideKeys() {
    for (int p = 0; p < PadPositions; ++p) {
        picture(p)->hide();
        list(p)->hide();
    }
}

// Keys the layout does not carry, and keys whose kind byte is above 3, are skipped and keep
// whatever their picture and list showed before. An unusable group paints nothing.
void KeyPadPage::ShowKeyPhoneKeys(uint8_t group) {
    KeyView = 0;
    const std::optional<int> layout = chosenLayout();
    if (!m_source || !layout || *layout >= KeyTelephoneLayouts) return;
    const KeyCodec codec(m_source->model(), KeyZone::KeyTelephone);
    if (!codec.groupUsable(group)) return;
    // The speed-dial count is read once and serves every SPD key of the group.
    const int speedDials = speedDialCount();
    for (int k = 0; k < codec.keysPerGroup(); ++k) {
        const std::optional<int> position = KeyTelephonePosition(*layout, k);
        const std::optional<KeyBytes> key = codec.read(m_source->image(), group, k);
        if (!position || !key || !IsKeyKind(key->kind)) continue;
        present(*position, KeyKind(key->kind), key->value, speedDials);
    }
}

// Console key k is painted on position k, and all 64 keys of the group are read.
void KeyPadPage::ShowDssConsoleKeys(uint8_t group) {
    KeyView = 1;
    if (!m_source) return;
    const KeyCodec codec(m_source->model(), KeyZone::DssConsole);
    if (!codec.groupUsable(group)) return;
    // The consoles' speed-dial list offers every code a value byte can name.
    constexpr int allSpeedDials = 255;
    for (int k = 0; k < codec.keysPerGroup(); ++k) {
        const std::optional<KeyBytes> key = codec.read(m_source->image(), group, k);
        if (!key || !IsKeyKind(key->kind)) continue;
        present(k, KeyKind(key->kind), key->value, allSpeedDials);
    }
}

// Paints one key: the kind's picture, the tag reset to the kind's number, the kind's list, the
// selected item and the shared tooltip. An explicit item wins over the value when it is in range;
// otherwise nothing is selected.
void KeyPadPage::present(int position, KeyKind kind, uint8_t value, int speedDialEntries,
                         std::optional<int> item) {
    QLabel* image = picture(position);
    QComboBox* box = list(position);
    image->setPixmap(m_pictures[size_t(kind)]);
    image->setProperty("Tag", int(kind));
    const QStringList& items = kindItems(kind, speedDialEntries);
    auto* model = static_cast<QStringListModel*>(box->model());
    // Equal lists are mostly the same shared list, which compares at once.
    if (model->stringList() != items) model->setStringList(items);
    const int count = int(items.size());
    // Example: an SPD value 3 with two entries gives a three-item list, so item 3 is out of range
    // and nothing is selected.
    const int chosen =
        item ? (*item >= 0 && *item < count ? *item : -1) : ItemForValue(kind, value, m_stations, count);
    box->setCurrentIndex(chosen);
    // A function key's hint is the name CB_KeyFunc lists at the value's code, when the list has
    // that many items.
    const QString functionName =
        kind == KeyKind::FN && value < CB_KeyFunc->count() ? CB_KeyFunc->itemText(value) : QString();
    const QString hint = KeyHint(kind, box->currentText(), functionName);
    box->setToolTip(hint);
    image->setToolTip(hint);
}

// Keeps one built list per kind and rebuilds it only when the signature of its inputs changes. The
// signature is the none text with the station generation, the CO count or the speed-dial count, or
// the function maximum alone. The returned list lives in m_lists until that kind's next rebuild.
const QStringList& KeyPadPage::kindItems(KeyKind kind, int speedDialEntries) {
    const QString none = m_source ? m_source->noneText() : QString();
    const Model* model = m_source ? &m_source->model() : nullptr;
    QString signature;
    switch (kind) {
        case KeyKind::ST:
            signature = none + QLatin1Char('|') + QString::number(m_stationGeneration);
            break;
        case KeyKind::CO:
            signature = none + QLatin1Char('|') + QString::number(model ? model->Max_CO : 0);
            break;
        case KeyKind::FN:
            signature = QString::number(model ? model->FuncMax : 0);
            break;
        case KeyKind::SPD:
            signature = none + QLatin1Char('|') + QString::number(speedDialEntries);
            break;
    }
    KindList& cached = m_lists[size_t(kind)];
    // A never-built entry has a null signature, so it cannot match any signature built here.
    if (!cached.signature.isNull() && cached.signature == signature) return cached.items;
    QStringList items;
    switch (kind) {
        case KeyKind::ST:
            items = StationItems(none, m_stations);
            break;
        case KeyKind::CO:
            items = CoLineItems(none, model ? model->Max_CO : 0);
            break;
        case KeyKind::FN:
            items = FunctionItems(model ? model->FuncMax : 0);
            break;
        case KeyKind::SPD:
            items = SpeedDialItems(none, speedDialEntries);
            break;
    }
    cached = KindList{signature, items};
    return cached.items;
}

// Names the key under a position in the given view. In the console view that key is the position
// itself; otherwise it is the key the chosen layout puts there. Either way, the current group and
// the key must give offsets in the zone.
std::optional<KeyPadPage::KeyAt> KeyPadPage::keyAt(uint8_t view, int position) const {
    if (!m_source || position < 0 || position >= PadPositions) return std::nullopt;
    const int group = CB_500_Group->currentIndex();
    KeyAt at{KeyZone::DssConsole, position};
    if (view != 1) {
        const std::optional<int> layout = chosenLayout();
        if (!layout || *layout >= KeyTelephoneLayouts) return std::nullopt;
        // The index holds 0 both for key 0 and for an empty position. In layout 0, position 0
        // reads 0, but key 0 sits at 24, so the check below rejects it.
        const int key = KeyPosIndex()[size_t(*layout)][size_t(position)];
        // Only a position the layout gives a key names one.
        if (KeyTelephonePosition(*layout, key) != position) return std::nullopt;
        at = KeyAt{KeyZone::KeyTelephone, key};
    }
    // No group chosen (-1), or a group past the zone's count, fails here.
    if (!KeyCodec(m_source->model(), at.zone).offsets(group, at.key)) return std::nullopt;
    return at;
}

// A picture click steps the key's kind and stores it with the list's current item unchanged.
// Example: on a model with three kinds, a FN key with tag 2 goes to 3, which KindInRange turns
// back into ST.
void KeyPadPage::imgClick(int row, int column) {
    EditRow = row;
    EditCol = column;
    const int item = cb[size_t(row)][size_t(column)]->currentIndex();
    // A click where no key of an existing group sits changes nothing, not even the picture's tag.
    if (!keyAt(KeyView, PadPosition(row, column))) return;
    QLabel* image = img[size_t(row)][size_t(column)];
    image->setProperty("Tag", image->property("Tag").toInt() + 1);
    StoreKeyAssignment(KeyView, row, column, item);
}

// A list choice stores the chosen item under the kind the picture's tag holds.
void KeyPadPage::cbClick(int row, int column) {
    EditRow = row;
    EditCol = column;
    StoreKeyAssignment(KeyView, row, column, cb[size_t(row)][size_t(column)]->currentIndex());
}

// Marks the data modified, writes the value byte, repaints the key and last writes the kind byte,
// all at the offsets of the current group's key. Rows and columns outside 0 to 7 are ignored.
void KeyPadPage::StoreKeyAssignment(uint8_t view, int row, int column, int item) {
    if (row < 0 || row > 7 || column < 0 || column > 7) return;
    const int position = PadPosition(row, column);
    const std::optional<KeyAt> at = keyAt(view, position);
    if (!at) return;
    const KeyCodec codec(m_source->model(), at->zone);
    // keyAt has already checked this group and key, so this only fetches the two offsets.
    const std::optional<KeyOffsets> offsets = codec.offsets(CB_500_Group->currentIndex(), at->key);
    if (!offsets) return;
    // Every click on a key is an edit, even one that stores the bytes the key already had.
    m_source->markModified();

    // A list with no selection (-1) turns into item 255 here.
    const auto v = static_cast<uint8_t>(item & 0xFF);
    QLabel* image = picture(position);
    // The model code decides whether the tag can reach SPD.
    const int kinds = KindCount(at->zone, m_source->modelCode());
    const KeyKind kind = KindInRange(image->property("Tag").toInt(), kinds);
    // A station key stores the port of the chosen row: item 2 stores the port of row 1, and item 0
    // stores 0. Other kinds store the item itself.
    m_source->writeKeyByte(offsets->value, ValueForItem(kind, v, m_stations));
    // The editor's lists, unlike a console's painted one, offer the speed-dial table's codes only.
    present(position, kind, v, speedDialCount(), int(v));
    m_source->writeKeyByte(offsets->kind, uint8_t(kind));
}

}  // namespace pabx
