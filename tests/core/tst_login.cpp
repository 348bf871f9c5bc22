/*
 * Tests the login helpers. CheckLogin is checked against a table of typed and stored name and
 * password pairs. The suite also covers salted password hashing and how a hash is recognised, when
 * a login is required, and a byte comparison used for equality. Each row of the rules table runs
 * twice, once with the stored password plain and once hashed, so both storage forms must give the
 * same answer.
 */
#include <QTest>

#include "core/login.h"

using namespace pabx;

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void theLoginRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<bool>("passes");
        QTest::newRow("exact") << "admin"
                               << "pw12"
                               << "admin"
                               << "pw12" << true;
        // Typed 'admin   ' and 'pw12  ' trim to 'admin' and 'pw12', so they match. Case and
        // leading blanks are kept, as the rows below show.
        QTest::newRow("trailing blanks are trimmed") << "admin   "
                                                     << "pw12  "
                                                     << "admin"
                                                     << "pw12" << true;
        QTest::newRow("name in another case") << "ADMIN"
                                              << "pw12"
                                              << "admin"
                                              << "pw12" << false;
        QTest::newRow("password in another case") << "admin"
                                                  << "PW12"
                                                  << "admin"
                                                  << "pw12" << false;
        QTest::newRow("leading blank in the name") << " admin"
                                                   << "pw12"
                                                   << "admin"
                                                   << "pw12" << false;
        QTest::newRow("leading blank in the password") << "admin"
                                                       << " pw12"
                                                       << "admin"
                                                       << "pw12" << false;
        // With nothing stored, the typed '   ' trims to empty and so matches the empty stored
        // password. Typing any character makes it fail.
        QTest::newRow("no login stored, blank fields") << ""
                                                       << "   "
                                                       << ""
                                                       << "" << true;
        QTest::newRow("no login stored, something typed") << "x"
                                                          << ""
                                                          << ""
                                                          << "" << false;
        // An empty stored password matches an empty typed one, so the name alone decides.
        QTest::newRow("name only") << "admin"
                                   << ""
                                   << "admin"
                                   << "" << true;
        // Only the typed side is trimmed. 'admin ' becomes 'admin', which differs from the stored
        // 'admin ', so no input can match this stored name.
        QTest::newRow("stored name with a trailing blank can never be typed") << "admin "
                                                                              << ""
                                                                              << "admin "
                                                                              << "" << false;
    }
    void theLoginRules() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, uid);
        QFETCH(QString, pwd);
        QFETCH(bool, passes);
        // The same rules hold whether the password is stored plain (an older file) or hashed.
        QCOMPARE(CheckLogin(name, password, uid, pwd), passes);
        // HashLoginPassword of an empty string returns empty, as asserted below. The rows with no
        // stored password therefore still see an empty stored value here.
        QCOMPARE(CheckLogin(name, password, uid, HashLoginPassword(pwd, 1000)), passes);
    }

    void hashesAreSaltedAndRecognised() {
        const QString a = HashLoginPassword(QStringLiteral("pw12"), 1000);
        const QString b = HashLoginPassword(QStringLiteral("pw12"), 1000);
        // Each call uses a fresh salt, so the same password hashes to different strings, yet both
        // verify.
        QVERIFY(a != b);
        QVERIFY(IsLoginPasswordHash(a));
        QVERIFY(!a.contains(QStringLiteral("pw12")));
        QVERIFY(!IsLoginPasswordHash(QStringLiteral("pw12")));
        QVERIFY(HashLoginPassword(QString()).isEmpty());
        QVERIFY(LoginPasswordMatches(QStringLiteral("pw12"), a));
        QVERIFY(!LoginPasswordMatches(QStringLiteral("pw13"), a));
        QVERIFY(!LoginPasswordMatches(QString(), a));
    }

    void malformedHashesAreTakenAsPlainText() {
        // A value that only looks like a hash never runs an absurd iteration count.
        const QString huge =
            QStringLiteral("pbkdf2-sha256$2000000000$c2FsdA==$") + QString(44, QLatin1Char('A'));
        // An iteration count of 2000000000 makes the value fail recognition, so matching falls
        // back to plain comparison. Only the identical text matches it.
        QVERIFY(!IsLoginPasswordHash(huge));
        QVERIFY(!LoginPasswordMatches(QStringLiteral("x"), huge));
        QVERIFY(LoginPasswordMatches(huge, huge));
    }

    void requiredWhenEitherIsSet() {
        QVERIFY(!LoginIsRequired(QString(), QString()));
        QVERIFY(LoginIsRequired(QStringLiteral("a"), QString()));
        QVERIFY(LoginIsRequired(QString(), QStringLiteral("b")));
    }

    void constantTimeComparison() {
        QVERIFY(ConstantTimeEquals("abc", "abc"));
        QVERIFY(!ConstantTimeEquals("abc", "abd"));
        // The second array is four bytes long with a trailing zero, so the lengths differ and the
        // comparison fails.
        QVERIFY(!ConstantTimeEquals("abc", QByteArray("abc\0", 4)));
        QVERIFY(!ConstantTimeEquals("", "a"));
        QVERIFY(ConstantTimeEquals("", ""));
    }
};

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
