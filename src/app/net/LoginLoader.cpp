#include "LoginLoader.h"

#include "Param.h"
#include "utils/Logger.h"
#include "utils/MD5.h"
#include "utils/ResourceUtil.h"

#include "runtime/net/ErrorEvent.h"

#include <QRegularExpression>

LoginLoader::LoginLoader(QObject* parent) : rt::URLLoader(parent), request(Param::LOGIN_URL)
{
    addEventListener(COMPLETE, this, [this](rt::Event& e) { onComplete(e); });
    addEventListener(IO_ERROR, this, [this](rt::Event& e) { onError(e); });
}

LoginLoader::~LoginLoader() = default;

void LoginLoader::login(const QString& user, const QString& pwd)
{
    Logger::debug([&] { return QStringLiteral("验证用户密码是否正确:") + user; });
    request.data.set(QStringLiteral("id"), user);
    request.method = rt::URLRequest::GET;
    request.data.set(QStringLiteral("pwd"), MD5::hash(pwd).toUpper());
    load(request);
}

void LoginLoader::onComplete(rt::Event&)
{
    if (data.toString() == QLatin1String("1")) {
        dispatchEvent(ON_LOGIN_SUCCESS);
        return;
    }
    dispathError(ResourceUtil::text(QStringLiteral("msg106")));
}

void LoginLoader::onError(rt::Event& event)
{
    dispathError(ResourceUtil::text(QStringLiteral("msg107")));
    const auto* error = event.as<rt::ErrorEvent>();
    Logger::error([&] { return withoutQueries(error ? error->text : event.data.toString()); }, CLASS_NAME);
}

void LoginLoader::dispathError(const QString& text)
{
    rt::ErrorEvent event(ON_LOGIN_ERROR, false, false, text, 0);
    dispatchEvent(event);
}

QString LoginLoader::withoutQueries(const QString& text)
{
    static const QRegularExpression query(QStringLiteral("\\?\\S*"));
    QString out = text;
    return out.replace(query, QString());
}
