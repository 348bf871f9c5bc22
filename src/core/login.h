#pragma once

#include <QString>

namespace pabx {

// The login of the start-up file: [LoginParam] UID and PWD. PWD holds a salted PBKDF2 hash of the
// password ("pbkdf2-sha256$<iterations>$<salt>$<key>", salt and key in Base64); an older start-up file
// may still hold the password itself, which logs in once and is then replaced by its hash. An empty
// PWD means that there is no password.

constexpr int LoginPasswordIterations = 310000;

// The login as the program holds it: what the start-up file gave, the text of a failed login, and
// which login the dialog is asked for (the start-up's, the unlock's or the settings').
struct LoginState {
    QString UID;
    QString PWD;  // the stored form; never shown or logged
    QString LoginFailText;
    bool LoginCancelled = false;  // the start-up login was cancelled: the program ends
    bool UnlockLogin = false;     // the next login unlocks the screen
    bool ParamsLogin = false;     // the next login opens the settings
};

// The stored form of a password; an empty password stays empty.
QString HashLoginPassword(const QString& password, int iterations = LoginPasswordIterations);
bool IsLoginPasswordHash(const QString& stored);

// The typed password against the stored value, hashed or plain, in time that does not depend on
// where they differ.
bool LoginPasswordMatches(const QString& typed, const QString& stored);

// What the login fields give: trailing blanks removed; leading blanks and letter case count.
QString LoginFieldText(const QString& typed);

// The whole check: the name first, the password only when the name is right.
bool CheckLogin(const QString& typedName, const QString& typedPassword, const QString& storedName,
                const QString& storedPassword);

// A re-login is asked whenever the start-up login would check something.
bool LoginIsRequired(const QString& storedName, const QString& storedPassword);

// Compares two byte strings in time that depends only on their lengths.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

}  // namespace pabx
