/*
 * Joins the variables to the URL: "a?b=1" with c=2 becomes "a?b=1&c=2".
 */
#include "URLRequest.h"

namespace rt {

QString URLRequest::fullUrl() const
{
    if (data.isEmpty())
        return url;
    return url + (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + data.toString();
}

} // namespace rt
