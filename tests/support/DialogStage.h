#pragma once
// A stage for dialog tests: a stage of the given size and DPI class installed as
// the dialogs' stage, with a manual clock, the text service in a language, a
// fake application object, a recording URL opener and a temporary folder for
// the local store. settle() runs the pending layout passes and destroys closed
// dialogs, as the event loop would.

#include "FakeApplication.h"

#include "utils/ResourceUtilImp.h"

#include "runtime/core/ManualClock.h"
#include "runtime/display/Stage.h"

#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class PopWin;

class DialogStage
{
public:
    explicit DialogStage(QSize sizePx = {480, 800}, int dpiClass = 240,
                         const QString& language = QStringLiteral("en"));
    ~DialogStage();
    DialogStage(const DialogStage&) = delete;
    DialogStage& operator=(const DialogStage&) = delete;

    void settle();
    // Open dialogs, bottom to top.
    QList<PopWin*> dialogs() const;
    PopWin* top() const;
    // A tap at the centre of the named item of dialog (or of the topmost).
    void tap(const QString& objectName, PopWin* dialog = nullptr);
    void pressBack();
    void setLanguage(const QString& code);
    // The stage as a person sees it.
    QImage render();

    rt::ManualClock clock;
    rt::ClockScope clockScope{clock};
    std::unique_ptr<rt::Stage> stage;
    std::unique_ptr<ResourceUtilImp> texts;
    FakeApplication app;
    QTemporaryDir storeFolder;
    // Addresses handed to the URL opener; it fails while openerFails is set.
    QList<QUrl> opened;
    bool openerFails = false;

private:
    bool m_backdrop = false;
};
