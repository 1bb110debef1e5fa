#include "ShellDialogs.h"

#include "events/MessageBoxEvent.h"
#include "utils/ResourceUtil.h"

#include "runtime/display/Stage.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopUpManager.h"
#include "runtime/ui/VGroup.h"

#include <QGraphicsScene>
#include <QPointer>

#include <cmath>

namespace {

QPointer<rt::Stage> s_stage;

rt::Stage* topStage()
{
    return s_stage.data();
}

class Box : public rt::VGroup
{
public:
    Box()
    {
        setStyle("backgroundColor", 0x333333);
        setStyle("borderColor", 0xffffff);
        setStyle("borderWeight", 3);
        setStyle("cornerRadius", 10);
        setStyle("color", 0xffffff);
        setPadding(12);
        setGap(10);
    }
    void open()
    {
        rt::Stage* stage = topStage();
        if (!stage)
            return;
        stage->popUps().addPopUp(this, true);
        setWidth(std::ceil(stage->stageWidth() * 0.8));
        stage->popUps().centerPopUp(this);
    }
    void close()
    {
        if (rt::Stage* stage = topStage())
            stage->popUps().removePopUp(this);
    }
};

QPointer<Box> s_busy;

} // namespace

void ShellDialogs::setStage(rt::Stage* stage)
{
    s_stage = stage;
}

rt::UIComponent* ShellDialogs::messageBox(const QString& type, Icon, const QString& title,
                                          const QString& message)
{
    auto* box = new Box;
    box->setObjectName(QStringLiteral("MessageBox"));
    box->setProperty("title", title);
    box->setProperty("message", message);
    auto* t = new rt::Label(title);
    t->setPercentWidth(100);
    auto* m = new rt::Label(message);
    m->setPercentWidth(100);
    box->addElement(t);
    box->addElement(m);
    auto* row = new rt::HGroup;
    row->setPercentWidth(100);
    const QList<std::pair<QString, QString>> buttons =
        type == MB_YESNO
            ? QList<std::pair<QString, QString>>{{QStringLiteral("yesBtn"), MessageBoxEvent::MESSAGEBOX_YES},
                                                 {QStringLiteral("noBtn"), MessageBoxEvent::MESSAGEBOX_NO}}
            : QList<std::pair<QString, QString>>{{QStringLiteral("okayBtn"), MessageBoxEvent::MESSAGEBOX_OK}};
    const QHash<QString, QString> keys{{QStringLiteral("yesBtn"), QStringLiteral("msg53")},
                                       {QStringLiteral("noBtn"), QStringLiteral("msg54")},
                                       {QStringLiteral("okayBtn"), QStringLiteral("msg39")}};
    for (const auto& [name, result] : buttons) {
        auto* button = new rt::Button(ResourceUtil::text(keys.value(name)));
        button->setObjectName(name);
        button->setPercentWidth(100.0 / buttons.size());
        button->addEventListener(rt::UIComponent::CLICK, box, [box, result = result](rt::Event&) {
            MessageBoxEvent answer(result);
            box->dispatchEvent(answer);
            box->close();
        });
        row->addElement(button);
    }
    box->addElement(row);
    box->open();
    return box;
}

void ShellDialogs::showBusy(const QString& text)
{
    if (!s_busy) {
        s_busy = new Box;
        s_busy->setObjectName(QStringLiteral("LoadingWin"));
        auto* label = new rt::Label(text);
        label->setObjectName(QStringLiteral("_txt"));
        label->setPercentWidth(100);
        s_busy->addElement(label);
        s_busy->open();
    } else if (auto* label = s_busy->findChild<rt::Label*>()) {
        label->setText(text);
    }
    s_busy->setProperty("message", text);
}

void ShellDialogs::closeBusy()
{
    if (s_busy)
        s_busy->close();
    s_busy = nullptr;
}

bool ShellDialogs::busyOpen()
{
    return !s_busy.isNull();
}

void ShellDialogs::showIosExit()
{
    auto* box = new Box;
    box->setObjectName(QStringLiteral("IOSExitWin"));
    auto* label = new rt::Label(ResourceUtil::text(QStringLiteral("msg100")) + QLatin1Char(' ') +
                                ResourceUtil::text(QStringLiteral("msg101")));
    label->setPercentWidth(100);
    box->addElement(label);
    box->open();
}

void ShellDialogs::showUpdate()
{
    auto* box = new Box;
    box->setObjectName(QStringLiteral("UpdateWin"));
    box->open();
}
