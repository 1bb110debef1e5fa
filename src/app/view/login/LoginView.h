#pragma once
// The login screen: user name, password, the remember box and the login button
// over the login background; in store-review mode (iOS running the review
// version) a row with the demo login and the account notice, and the About box.
// A login keeps name and password in Param for the game connections, writes the
// remembered name to the store before the answer arrives, checks the
// credentials over HTTP with the busy dialog open and enters the table list on
// success; a refusal shows its box and leaves the form as it was. Enter fills the
// form in order and then logs in, also while a dialog is open. One check at a
// time: Enter or a tap while one is outstanding does nothing. BACK asks whether
// to leave the application, also while the check runs.

#include "view/GView.h"

#include <QPointer>

class CheckBox;
class CheckBoxUI;
class LoginLoader;
class MCLoader;
namespace rt {
class Button;
class HGroup;
class Label;
class TextInput;
class VGroup;
} // namespace rt

class LoginView : public GView
{
    Q_OBJECT
public:
    static inline const QString REGION_NOTICE =
        QStringLiteral("The game is unavailable in your region because law not allowed");

    explicit LoginView(QGraphicsItem* parent = nullptr);
    ~LoginView() override;

    LoginLoader* loader = nullptr;
    CheckBox* saveBox = nullptr;

    MCLoader* _LoginView_MCLoader1;
    rt::Label* _LoginView_Label1;
    rt::TextInput* name_txt;
    rt::Label* _LoginView_Label2;
    rt::TextInput* pass_txt;
    CheckBoxUI* saveBoxLoader;
    rt::Button* okButton;
    rt::HGroup* _LoginView_HGroup1;
    rt::Button* testBtn;
    rt::Button* regBtn;

    // "state1" (review mode) or "state2".
    const QString& currentState() const { return m_state; }
    // A credential check is outstanding.
    bool checking() const { return m_phase == Phase::Checking; }

    void onLogin();
    void login(const QString& user, const QString& pwd);
    void onLoginSuccess();
    void onLoginError(const QString& text);
    // Enter: focuses the first empty field, else logs in.
    void onKeyUp(int key);
    void onTest();
    void onRegedit();

protected:
    void onCreateComplete(rt::Event& event) override;
    void onBackKey(rt::KeyboardEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Idle, Checking, Done };
    void setCurrentState(const QString& state);
    void listenToKeys(bool on);

    Phase m_phase = Phase::Idle;
    QString m_state = QStringLiteral("state1");
    QPointer<QObject> m_keySource;
};
