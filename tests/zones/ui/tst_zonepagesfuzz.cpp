// Data images of random bytes on every shipped model: the page refresh, every port of the station
// list, every CO line and every ISDN entry are shown without a crash or a read or write outside the
// image (the sanitizer build checks), and showing a port, a CO line or an entry writes nothing.

#include <QComboBox>
#include <QRandomGenerator>
#include <QTest>

#include "core/datadocument.h"
#include "pagewindow.h"
#include "zones/ui/colinepage1.h"
#include "zones/ui/colinepage2.h"
#include "zones/ui/stationpage.h"

using namespace pabx;
using namespace pabx::test;

class TestZonePagesFuzz : public QObject {
    Q_OBJECT

private slots:
    void randomImages_data() { test::AddShippedFileRows(); }
    void randomImages() {
        QFETCH(QString, file);
        PageWindow w(file);
        QRandomGenerator random(0x5EED + quint32(qHash(file)));
        for (int round = 0; round < 3; ++round) {
            QByteArray bytes = w.image();
            // The model and family bytes stay, so the model in force still reads the image.
            for (int k = 6; k < bytes.size(); ++k) bytes[k] = char(random.generate() & 0xFF);
            w.document().replaceAll(bytes);
            w.main->RefreshAllZoneViews();
            const QByteArray shown = w.image();
            for (QComboBox* list : {w.main->stationPage->CB_Port, w.main->coLinePage1->CB_600CO,
                                    w.main->coLinePage2->CB_610611No, w.main->coLinePage2->CB_618_No}) {
                for (int item = 0; item < list->count(); ++item) {
                    list->setCurrentIndex(item);
                    emit list->activated(item);
                }
            }
            QCOMPARE(w.image(), shown);
        }
    }
};

QTEST_MAIN(TestZonePagesFuzz)
#include "tst_zonepagesfuzz.moc"
