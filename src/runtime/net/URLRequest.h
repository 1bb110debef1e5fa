#pragma once
// What a URLLoader fetches: the URL, the method (only GET is sent) and the query
// variables appended to the URL in the form encoding.

#include "runtime/net/URLVariables.h"

#include <QString>

namespace rt {

class URLRequest
{
public:
    static inline const QString GET = QStringLiteral("GET");

    URLRequest() = default;
    explicit URLRequest(QString url) : url(std::move(url)) {}

    QString url;
    QString method = GET;
    URLVariables data;

    // url with data appended as its query.
    QString fullUrl() const;
};

} // namespace rt
