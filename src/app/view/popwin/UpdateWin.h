#pragma once
// The update dialog (Android): fetch the new version from the application store
// or from the official download address. A choice opens its address and, only
// once the address was handed to the system, closes the dialog and asks the
// application to exit right after the click. An address that cannot be opened
// (empty, a scheme other than https, http or market, or a failed open) shows an
// error box; its OK closes the dialog and exits the same way, since the update
// cannot happen here. BACK is swallowed; every show adds one more.

#include "PopWin.h"

namespace rt {
class Button;
class Label;
} // namespace rt

class UpdateWin : public PopWin
{
    Q_OBJECT
public:
    // The download button opens its page in the same browser window.
    static inline const QString DOWNLOAD_WINDOW = QStringLiteral("_self");

    UpdateWin();
    ~UpdateWin() override;

    static UpdateWin* show();

protected:
    void onMarketUpdate();
    void onDownload();

private:
    void openAndExit(const QString& url, const QString& window);
    void closeAndExit();

    rt::Label* m_label;
    rt::Button* m_market;
    rt::Button* m_download;
};
