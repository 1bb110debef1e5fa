/*
 * Binds texts to labels, properties and plain setters through TextBinder, then switches the
 * service's language and checks what each target holds. A bind sets its text at once, and later
 * calls to setLanguage() push the new text without the test doing anything more. The fixture's
 * ResourceUtilImp is the one ResourceUtil instance that the bindings read from, so it must be
 * installed before a test binds.
 */
#include "utils/TextBinder.h"
#include "sound/SoundFactory.h"
#include "utils/ResourceUtilImp.h"

#include "runtime/system/Capabilities.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextBinderTest : public ::testing::Test
{
protected:
    // The language list has to be replaced before the service is built, so that the service starts
    // out in simplified Chinese; the first expectations of the tests rely on that. setInstance()
    // gets a plain pointer, and ownership stays with the fixture.
    void SetUp() override
    {
        rt::Capabilities::setLanguages({QStringLiteral("zh-CN")});
        service = std::make_unique<ResourceUtilImp>();
        ResourceUtil::setInstance(service.get());
    }
    void TearDown() override
    {
        service.reset();
        rt::Capabilities::resetOverrides();
        SoundFactory::reset();
    }

    std::unique_ptr<ResourceUtilImp> service;
};

// Covers three kinds of target under one service: a widget's text, a dynamic property and a
// lambda. Checking right after setLanguage(), with no event loop run, shows that the update is
// synchronous.
TEST_F(TextBinderTest, BoundTextsFollowEveryLanguageChangeAtOnce)
{
    QLabel label;
    QObject dialog;
    QString title;
    TextBinder::bindText(&label, QStringLiteral("msg39"));
    TextBinder::bindProperty(&dialog, "title", QStringLiteral("msg26"));
    TextBinder::bind(&dialog, QStringLiteral("msg21"), [&title](const QString& t) { title = t; });

    EXPECT_EQ(label.text(), QStringLiteral("确定"));
    EXPECT_EQ(dialog.property("title").toString(), QStringLiteral("视频设置"));
    EXPECT_EQ(title, QStringLiteral("声音"));

    service->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(label.text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.property("title").toString(), QStringLiteral("Video settings"));
    EXPECT_EQ(title, QStringLiteral("Sound"));

    service->setLanguage(QStringLiteral("tw"));
    EXPECT_EQ(label.text(), QStringLiteral("確定"));
    EXPECT_EQ(title, QStringLiteral("聲音"));
}

// The binding holds a function, not a key, because the text is a translated part plus a fixed
// part. A language change must run the function again: "版本" + " 1.0.0" becomes "Version" + "
// 1.0.0".
TEST_F(TextBinderTest, ComposedTextIsRebuiltFromItsParts)
{
    QObject owner;
    QString text;
    TextBinder::bindComposed(
        &owner, [] { return ResourceUtil::text(QStringLiteral("msg41")) + QStringLiteral(" 1.0.0"); },
        [&text](const QString& t) { text = t; });
    EXPECT_EQ(text, QStringLiteral("版本 1.0.0"));
    service->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(text, QStringLiteral("Version 1.0.0"));
}

TEST_F(TextBinderTest, BindingEndsWithItsOwner)
{
    int calls = 0;
    {
        QObject owner;
        TextBinder::bind(&owner, QStringLiteral("msg0"), [&calls](const QString&) { ++calls; });
        // The single call is the one made by bind() itself.
        EXPECT_EQ(calls, 1);
    }
    service->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(calls, 1);

    // An owner deleted by an earlier binding's setter during the change is not called either.
    auto doomed = std::make_unique<QObject>();
    QObject killer;
    // bind() calls its setter immediately, so without this flag the owner would be gone before its
    // own binding could be made.
    bool armed = false;
    TextBinder::bind(&killer, QStringLiteral("msg0"), [&](const QString&) {
        if (armed)
            doomed.reset();
    });
    QObject* raw = doomed.get();
    // The order of the two binds matters: the killer has to be told first, or this setter would
    // still run once and raise the count to 3.
    TextBinder::bind(raw, QStringLiteral("msg0"), [&calls](const QString&) { ++calls; });
    EXPECT_EQ(calls, 2);
    armed = true;
    service->setLanguage(QStringLiteral("th"));
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(calls, 2);
}

// A label that shows one phase after another is bound once per phase; only the
// latest binding stays, so a long session does not pile up listeners.
TEST_F(TextBinderTest, BindingATextAgainReplacesTheEarlierBinding)
{
    // Any type with a setText() will do for bindText(), so this one counts its calls, which a
    // QLabel can't.
    struct Label : QObject
    {
        int sets = 0;
        QString shown;
        void setText(const QString& t)
        {
            ++sets;
            shown = t;
        }
    } label;
    for (int hand = 0; hand < 50; ++hand) {
        TextBinder::bindText(&label, QStringLiteral("msg87"));
        TextBinder::bindText(&label, QStringLiteral("msg88"));
    }
    QObject dialog;
    TextBinder::bindProperty(&dialog, "title", QStringLiteral("msg0"));
    TextBinder::bindProperty(&dialog, "title", QStringLiteral("msg26"));
    // Replacement goes by property name: "title" keeps just its second key, while "note" lives
    // beside it on the same object.
    TextBinder::bindProperty(&dialog, "note", QStringLiteral("msg21"));

    // Drops the 100 immediate sets of the loop, so the count shows just what one language change
    // causes. Piled-up bindings would give 100 here instead of 1.
    label.sets = 0;
    service->setLanguage(QStringLiteral("en"));
    EXPECT_EQ(label.sets, 1);
    EXPECT_EQ(label.shown, QStringLiteral("Stop betting"));
    EXPECT_EQ(dialog.property("title").toString(), QStringLiteral("Video settings"));
    EXPECT_EQ(dialog.property("note").toString(), QStringLiteral("Sound"));

    // Rebinding from inside a change is safe; the new key wins.
    QLabel status;
    bool rebound = false;
    TextBinder::bind(&status, QStringLiteral("msg0"), [&](const QString&) {
        // The first call comes from bind() itself and is let pass, so that the rebinding happens
        // in the middle of the language change below.
        if (!rebound) {
            rebound = true;
            return;
        }
        TextBinder::bindText(&status, QStringLiteral("msg90"));
    });
    service->setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(status.text(), QStringLiteral("中场休息"));
}

// An unknown key and an unknown language both end in an empty text, not in the key's name or the
// text shown before.
TEST_F(TextBinderTest, MissingKeyOrLanguageShowsNoText)
{
    QLabel label;
    TextBinder::bindText(&label, QStringLiteral("msg999"));
    EXPECT_TRUE(label.text().isEmpty());
    TextBinder::bindText(&label, QStringLiteral("msg0"));
    service->setLanguage(QStringLiteral("fr"));
    EXPECT_TRUE(label.text().isEmpty());
}

TEST_F(TextBinderTest, WithoutAServiceTheTextIsSetOnceToNull)
{
    ResourceUtil::setInstance(nullptr);
    // Starts non-empty, so that a null text afterwards proves the setter was called and not just
    // skipped.
    QString text = QStringLiteral("old");
    QObject owner;
    TextBinder::bind(&owner, QStringLiteral("msg0"), [&text](const QString& t) { text = t; });
    EXPECT_TRUE(text.isNull());
    EXPECT_TRUE(ResourceUtil::text(QStringLiteral("msg0")).isNull());
}

} // namespace
