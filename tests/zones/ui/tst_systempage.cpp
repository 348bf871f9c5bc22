#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "core/datadocument.h"
#include "core/error.h"
#include "core/model.h"
#include "core/modeldefinition.h"
#include "mainwindow/frmmain.h"
#include "session/session.h"
#include "shownpages.h"
#include "support/scripteddialogs.h"
#include "support/testprogramfolder.h"
#include "widgets/frmmsg.h"
#include "zones/extensiondirectory.h"
#include "zones/systemzones.h"
#include "zones/ui/frmz226.h"
#include "zones/ui/speeddialpage.h"
#include "zones/ui/systempage.h"

using namespace pabx;

namespace {
// The offsets at which two images differ.
QList<int> differences(const DataImage& before, const DataImage& after) {
    QList<int> offsets;
    const QByteArray a = before.toByteArray();
    const QByteArray b = after.toByteArray();
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) offsets << i;
    return offsets;
}

// Types text into a grid cell through its editor, as a user does.
void typeInto(StringGrid* grid, int col, int row, const QString& text) {
    grid->setFocus();
    grid->setCurrentCell(col, row);
    grid->edit(grid->currentIndex());
    auto* editor = grid->findChild<QLineEdit*>();
    QVERIFY(editor);
    // The editor opens with the cell's text selected: the first key typed replaces it.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
}

QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Chooses an item of a list with one key, as a user does: the item beside it is made current first
// (which runs nothing), then an arrow key moves to the item and runs the list's choice.
void chooseItem(QComboBox* list, int item) {
    const bool down = item > 0;
    list->setCurrentIndex(down ? item - 1 : item + 1);
    list->setFocus();
    QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list->currentIndex(), item);
}
}  // namespace

class TestSystemPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<TfrmMain> m_main;
    SystemPage* m_page = nullptr;

    bool show(const QString& dataFile) { return test::ShowDataFile(*m_main, *m_folder, dataFile); }
    const DataImage& image() { return m_session->document().image(); }
    const Model& model() { return m_session->model(); }
    int zone100() { return model().zoneAddress(model().Zone100Block); }
    int zone200() { return model().zoneAddress(model().Zone200Block); }

    // Selects a row of a grid as a click does.
    void selectRow(StringGrid* grid, int row) {
        grid->setFocus();
        grid->setCurrentCell(1, row);
    }

private slots:
    void init() {
        m_folder = std::make_unique<test::TestProgramFolder>();
        m_session = std::make_unique<Session>();
        m_main = std::make_unique<TfrmMain>(*m_session);
        m_page = m_main->systemPage;
    }
    void cleanup() {
        m_main.reset();
        m_session.reset();
        m_folder.reset();
    }

    // Every value the page shows is the value in the image, for every shipped data file.
    void showsEveryValueOfTheImage_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"QX816F.QVR", "QX824.QVR", "QX1228.QVR", "QX1648F.QVR", "QX2496.QVR"})
            QTest::newRow(file) << file;
    }
    void showsEveryValueOfTheImage() {
        QFETCH(QString, file);
        QVERIFY(show(file));
        const QByteArray before = image().toByteArray();
        QCOMPARE(m_page->SG_100->RowCount(), model().definition().max100() + 1);
        for (int r = 1; r < m_page->SG_100->RowCount(); ++r)
            QCOMPARE(m_page->SG_100->Cells(1, r), QString::number(image().byte(zone100() + 8 + r)));
        QCOMPARE(m_page->CB_Z100->currentIndex(), int(image().byte(zone100() + 9)));
        const Zone200Layout layout(model());
        QCOMPARE(m_page->SG_200->RowCount(), layout.rows() + 1);
        for (int r = 1; r <= layout.rows(); ++r) {
            if (r == Zone200Layout::PairRow) continue;
            const int byte = image().byte(r < Zone200Layout::PairRow ? zone200() + r - 1 : zone200() + r + 2);
            QCOMPARE(m_page->SG_200->Cells(1, r), layout.domain(r).text(byte));
        }
        QCOMPARE(m_page->SG_200->Cells(1, Zone200Layout::ExtDigitsRow),
                 QString::number(image().byte(model().Zone205Addr)));
        const int pair = model().Zone225Addr + 1;
        QCOMPARE(m_page->SG_200->Cells(1, Zone200Layout::PairRow),
                 QStringLiteral("%1:%2").arg(image().word(pair)).arg(image().word(pair + 2)));
        // Showing changes nothing.
        QCOMPARE(image().toByteArray(), before);
        QVERIFY(!m_session->document().isModified());
    }

    void typingIntoZone100ChangesItsByteOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");  // -1: the byte stays
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << "77" << 77 << "77";
        QTest::newRow("above a byte") << "300" << 255 << "255";
        QTest::newRow("a letter") << "a" << -1 << "";
        QTest::newRow("a digit, then a letter") << "1a" << 1 << "1";
        QTest::newRow("emptied") << "" << 0 << "";
    }
    void typingIntoZone100ChangesItsByteOnly() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QVERIFY(show("QX2496.QVR"));
        const int offset = zone100() + 8 + 5;
        m_session->document().setByte(offset, 9);
        m_session->document().setModified(false);
        const DataImage before = image();
        typeInto(m_page->SG_100, 1, 5, typed);
        if (stored < 0) {
            QVERIFY(differences(before, image()).isEmpty());
            QVERIFY(!m_session->document().isModified());
            QCOMPARE(m_page->SG_100->Cells(1, 5), QString("9"));  // the stored value again
            return;
        }
        QCOMPARE(differences(before, image()), QList<int>{offset});
        QCOMPARE(int(image().byte(offset)), stored);
        QCOMPARE(m_page->SG_100->Cells(1, 5), shown);
        QVERIFY(m_session->document().isModified());
    }

    void choosingInZone100sListChangesTheCurrentRowsByte() {
        QVERIFY(show("QX824.QVR"));
        const int offset = zone100() + 8 + 3;
        const DataImage before = image();
        selectRow(m_page->SG_100, 3);
        QCOMPARE(m_page->CB_Z100->currentIndex(), int(before.byte(offset)));
        const int item = before.byte(offset) == 200 ? 201 : 200;
        chooseItem(m_page->CB_Z100, item);
        QCOMPARE(differences(before, image()), QList<int>{offset});
        QCOMPARE(int(image().byte(offset)), item);
        QCOMPARE(m_page->SG_100->Cells(1, 3), QString::number(item));
        QVERIFY(m_session->document().isModified());
    }

    void choosingInZone200sListChangesTheRowsByte_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("offsetInZone");  // from the Zone200 address
        QTest::newRow("row 1") << 1 << 0;
        QTest::newRow("row 22, a range") << 22 << 21;
        QTest::newRow("row 30, after the pair") << 30 << 32;
    }
    void choosingInZone200sListChangesTheRowsByte() {
        QFETCH(int, row);
        QFETCH(int, offsetInZone);
        QVERIFY(show("QX2496.QVR"));
        const int offset = zone200() + offsetInZone;
        const DataImage before = image();
        selectRow(m_page->SG_200, row);
        const int count = m_page->CB_Z200->count();
        QVERIFY(count > 1);
        const Zone200Layout layout(model());
        const Zone200Domain& domain = layout.domain(row);
        const int item = (domain.choiceOf(before.byte(offset)) + 1) % count;
        chooseItem(m_page->CB_Z200, item);
        QCOMPARE(differences(before, image()), QList<int>{offset});
        QCOMPARE(int(image().byte(offset)), domain.range ? domain.minValue + item : item);
        QCOMPARE(m_page->SG_200->Cells(1, row), domain.choices()[item]);
        QVERIFY(m_session->document().isModified());
    }

    void changingTheDigitCountRewritesEveryListedNumber() {
        QVERIFY(show("QX2496.QVR"));
        const StationLayout stations = StationLayout::of(model(), m_session->state().ModelCode);
        QCOMPARE(int(image().byte(model().Zone205Addr)), 3);
        const DataImage before = image();
        selectRow(m_page->SG_200, Zone200Layout::ExtDigitsRow);
        QCOMPARE(m_page->CB_Z200->count(), 3);  // 2, 3 and 4 digits
        chooseItem(m_page->CB_Z200, 2);
        QCOMPARE(int(image().byte(model().Zone205Addr)), 4);
        // Every listed port's number has a thousand more; nothing else changed.
        QList<int> expected{model().Zone205Addr};
        for (int l = 0; l < before.byte(stations.highestPort) - 1; ++l) {
            const int at = stations.zone502 + 2 * before.byte(stations.stationOrder + l);
            QCOMPARE(int(image().word(at)), before.word(at) + 1000);
            if (before.byte(at) != image().byte(at)) expected << at;
            if (before.byte(at + 1) != image().byte(at + 1)) expected << at + 1;
        }
        std::sort(expected.begin(), expected.end());
        QCOMPARE(differences(before, image()), expected);
        // The pages were built again with the new numbers.
        const uint8_t port = image().byte(stations.stationOrder);
        auto* list = m_main->findChild<QComboBox*>("CB_400");
        QCOMPARE(list->itemText(1),
                 QStringLiteral("ST.") + QString::number(image().word(stations.zone502 + 2 * port)));
        QCOMPARE(m_page->SG_200->Cells(1, Zone200Layout::ExtDigitsRow), QString("4"));
        QVERIFY(m_session->document().isModified());
    }

    void theSpeedDialSizeRowsChangeTheCodesOffered() {
        QVERIFY(show("QX2496.QVR"));
        selectRow(m_page->SG_200, Zone200Layout::SpdSizeRow);
        chooseItem(m_page->CB_Z200, 1);
        QCOMPARE(int(image().byte(model().Zone225Addr)), 1);
        selectRow(m_page->SG_200, Zone200Layout::SpdNamesRow);
        chooseItem(m_page->CB_Z200, 0);
        QCOMPARE(int(image().byte(model().Zone227Addr)), 0);
        // The range dialog now offers the codes of the smaller table: 50 entries without names.
        selectRow(m_page->SG_200, Zone200Layout::PairRow);
        QTRY_VERIFY(m_page->frmZ226->isVisible());
        QCOMPARE(m_page->frmZ226->CBFrom->count(), 51);
        QCOMPARE(m_page->frmZ226->CBFrom->itemText(50), QString("149"));
    }

    void theRangeDialogStoresThePair() {
        QVERIFY(show("QX824.QVR"));
        const int pair = model().Zone225Addr + 1;
        const DataImage before = image();
        selectRow(m_page->SG_200, Zone200Layout::PairRow);
        TfrmZ226* dialog = m_page->frmZ226;
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), m_main->texts().uiString(38));
        QCOMPARE(dialog->CBFrom->itemText(0), QString("000"));
        QCOMPARE(dialog->CBFrom->currentText(), QString::number(before.word(pair)));
        chooseItem(dialog->CBFrom, 3);
        chooseItem(dialog->CBTo, 0);
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(int(image().word(pair)), 102);
        QCOMPARE(int(image().word(pair + 2)), 0);
        for (int offset : differences(before, image())) QVERIFY(offset >= pair && offset < pair + 4);
        QCOMPARE(m_page->SG_200->Cells(1, Zone200Layout::PairRow), QString("102:0"));
        QVERIFY(m_session->document().isModified());
    }

    void aTypedCodeTheListsDoNotOfferStoresNothing() {
        QVERIFY(show("QX824.QVR"));
        test::ScriptedDialogs dialogs;
        selectRow(m_page->SG_200, Zone200Layout::PairRow);
        TfrmZ226* dialog = m_page->frmZ226;
        QTRY_VERIFY(dialog->isVisible());
        const DataImage before = image();
        dialog->CBTo->setEditText("999");
        QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialog->isVisible());
        QVERIFY(differences(before, image()).isEmpty());
        QVERIFY(!m_session->document().isModified());
    }

    // A model whose Zone100 has more rows than its block holds (54 bytes: 45 rows): the rows beyond
    // show nothing and an edit there writes nothing, so the next zone's bytes stay.
    void rowsBeyondTheZoneWriteNothing() {
        const QString definition = m_folder->path("define/qx2496.ini");
        QFile file(definition);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.contains("max_100=45"));
        m_folder->write("define/qx2496.ini", text.replace("max_100=45", "max_100=255"));
        QVERIFY(show("QX2496.QVR"));
        const int zoneEnd = zone100() + 54;
        QCOMPARE(m_page->SG_100->RowCount(), 256);
        QCOMPARE(m_page->SG_100->Cells(1, 45), QString::number(image().byte(zoneEnd - 1)));
        QCOMPARE(m_page->SG_100->Cells(1, 46), QString());
        const DataImage before = image();
        selectRow(m_page->SG_100, 46);
        chooseItem(m_page->CB_Z100, 5);
        typeInto(m_page->SG_100, 1, 47, "7");
        QVERIFY(differences(before, image()).isEmpty());
        QVERIFY(!m_session->document().isModified());
        // The last row that fits is written at the zone's last byte.
        selectRow(m_page->SG_100, 45);
        chooseItem(m_page->CB_Z100, before.byte(zoneEnd - 1) == 5 ? 6 : 5);
        QCOMPARE(differences(before, image()), QList<int>{zoneEnd - 1});
    }

    // Text typed into the Zone200 list is no choice: Enter on a text no item has stores nothing, adds
    // no item and leaves the row's cell; the list shows the row's value again. The rows of the
    // speed-dial table keep its size. The text of an item typed whole chooses that item.
    void typedTextInZone200sListIsNoChoice_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("row 28, speed-dial names") << int(Zone200Layout::SpdNamesRow);
        QTest::newRow("row 26, speed-dial size") << int(Zone200Layout::SpdSizeRow);
        QTest::newRow("row 22, a range") << 22;
        QTest::newRow("row 6, extension digits") << int(Zone200Layout::ExtDigitsRow);
    }
    void typedTextInZone200sListIsNoChoice() {
        QFETCH(int, row);
        test::ScriptedDialogs dialogs;
        // Shown first: the window's start-up runs before the data are put on its pages.
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        QVERIFY(show("QX2496.QVR"));
        m_main->ShowSpeedDialTable();
        m_main->PageControl1->setCurrentWidget(m_page);
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        m_session->document().setModified(false);
        selectRow(m_page->SG_200, row);
        const QStringList items = itemsOf(m_page->CB_Z200);
        const QString cell = m_page->SG_200->Cells(1, row);
        const int spdRows = m_main->speedDialPage->SG_SPD->RowCount();
        const DataImage before = image();
        QLineEdit* edit = m_page->CB_Z200->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("zz"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(differences(before, image()).isEmpty());
        QVERIFY(!m_session->document().isModified());
        QCOMPARE(itemsOf(m_page->CB_Z200), items);
        QCOMPARE(m_page->SG_200->Cells(1, row), cell);
        QCOMPARE(m_page->CB_Z200->currentText(), cell);
        QCOMPARE(m_main->speedDialPage->SG_SPD->RowCount(), spdRows);
        // Leaving the list with a typed text does the same.
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("7x"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(differences(before, image()).isEmpty());
        QCOMPARE(m_page->CB_Z200->currentText(), cell);
        QCOMPARE(itemsOf(m_page->CB_Z200), items);

        // An item's whole text typed and entered is that item chosen.
        const int item = (items.indexOf(cell) + 1) % int(items.size());
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, items[item]);
        QCOMPARE(edit->text(), items[item]);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_page->SG_200->Cells(1, row), items[item]);
        QVERIFY(m_session->document().isModified());
    }

    // A model whose extension-digit domain offers a count the exchange does not have (5): choosing it
    // stores nothing, and the row and the list still show the count in force.
    void aDigitCountOutsideTwoToFourIsRefused() {
        const QString definition = m_folder->path("define/qx2496.ini");
        QFile file(definition);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray domain = "[FunctionExtDigits]\nItemType=0\nMinValue=2\nMaxValue=4";
        QVERIFY(text.contains(domain));
        m_folder->write("define/qx2496.ini",
                        text.replace(domain, "[FunctionExtDigits]\nItemType=0\nMinValue=2\nMaxValue=5"));
        test::ScriptedDialogs dialogs;
        QVERIFY(show("QX2496.QVR"));
        selectRow(m_page->SG_200, Zone200Layout::ExtDigitsRow);
        QCOMPARE(m_page->CB_Z200->count(), 4);
        const QString cell = m_page->SG_200->Cells(1, Zone200Layout::ExtDigitsRow);
        QCOMPARE(cell, QString("3"));
        const DataImage before = image();
        int rebuilt = 0;
        m_main->zoneSections.zone300 = [&] { ++rebuilt; };
        // The last item, chosen with the keyboard.
        m_page->CB_Z200->setCurrentIndex(2);
        m_page->CB_Z200->setFocus();
        QTest::keyClick(m_page->CB_Z200, Qt::Key_Down);
        QVERIFY(differences(before, image()).isEmpty());
        QVERIFY(!m_session->document().isModified());
        QCOMPARE(rebuilt, 0);
        QCOMPARE(m_page->SG_200->Cells(1, Zone200Layout::ExtDigitsRow), cell);
        QCOMPARE(m_page->CB_Z200->currentText(), cell);
        // A count the exchange has is stored as before.
        chooseItem(m_page->CB_Z200, 2);
        QCOMPARE(int(image().byte(model().Zone205Addr)), 4);
        QCOMPARE(rebuilt, 1);
    }

    void waitBoxAndCursorGoWhateverTheRefreshEndsWith() {
        QVERIFY(show("QX824.QVR"));
        int sections = 0;
        m_main->zoneSections.zone300 = [&] {
            ++sections;
            const QList<TfrmMsg*> boxes = m_main->findChildren<TfrmMsg*>();
            QCOMPARE(boxes.size(), 1);
            QVERIFY(boxes.first()->isVisible());
            QCOMPARE(boxes.first()->windowTitle(), m_main->windowTitle());
            QCOMPARE(boxes.first()->lblMsg->text(), m_main->texts().messageString(30));
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        };
        m_main->RefreshAllZoneViews();
        QCOMPARE(sections, 1);
        QVERIFY(m_main->findChildren<TfrmMsg*>().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        // A section that fails ends the refresh; the box and the cursor go all the same.
        m_main->zoneSections.zone300 = [] { throw Error(QStringLiteral("a section failed")); };
        QVERIFY_THROWS_EXCEPTION(Error, m_main->RefreshAllZoneViews());
        QVERIFY(m_main->findChildren<TfrmMsg*>().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Random bytes under a shipped model: the refresh shows them without a crash and changes no byte
    // (the Zone307 check boxes write back the bits they were just given, the Zone310 text nothing).
    void aFuzzedImageRefreshesWithoutWriting() {
        QVERIFY(show("QX2496.QVR"));
        QRandomGenerator random(20261214);
        for (int round = 0; round < 5; ++round) {
            QByteArray bytes(DataImage::Size, '\0');
            for (char& b : bytes) b = char(random.bounded(256));
            // Keep the model number so that the same model stays in force.
            bytes[model().MpuVerAddr] = char(image().byte(model().MpuVerAddr));
            m_session->document().replaceAll(bytes);
            m_session->document().setModified(false);
            m_main->RefreshAllZoneViews();
            QCOMPARE(image().toByteArray(), bytes);
        }
    }
};

QTEST_MAIN(TestSystemPage)
#include "tst_systempage.moc"
