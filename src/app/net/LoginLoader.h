#pragma once
// Checks a user name and password with the web service before a table is chosen.
// Sends the name as "id" and the upper-case MD5 of the password as "pwd"; an
// answer of exactly "1" is a success. Reports "onLoginSuccess" (plain event) or
// "onLoginError" (rt::ErrorEvent with the message text). A new login abandons
// one still in flight. The password and its digest never reach the log.
// Main thread only.

#include "runtime/net/URLLoader.h"

namespace rt {
class Event;
}

class LoginLoader : public rt::URLLoader
{
    Q_OBJECT
public:
    static constexpr const char* CLASS_NAME = "com.zorvane.vrell.net::LoginLoader";
    static inline const QString ON_LOGIN_SUCCESS = QStringLiteral("onLoginSuccess");
    static inline const QString ON_LOGIN_ERROR = QStringLiteral("onLoginError");

    explicit LoginLoader(QObject* parent = nullptr);
    ~LoginLoader() override;

    rt::URLRequest request;

    void login(const QString& user, const QString& pwd);
    void onComplete(rt::Event& event);
    void onError(rt::Event& event);
    void dispathError(const QString& text);

    // text with the query of every URL in it removed (the query carries the digest).
    static QString withoutQueries(const QString& text);
};
