#include "view/skins/ButtonSkinBase.h"

#include "view/msgbox/InfoIcon.h"
#include "view/skins/RadioButtonSkin.h"

#include "support/DialogStage.h"

#include "runtime/display/Bitmap.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Group.h"
#include "runtime/ui/HGroup.h"
#include "runtime/ui/RadioButton.h"

#include <QPointer>

#include <memory>

#include <gtest/gtest.h>

namespace {

QGraphicsItem* makeInfoIcon()
{
    return new InfoIcon;
}

QGraphicsItem& screen(DialogStage& s)
{
    return s.stage->layer(rt::Stage::Layer::Screen);
}

TEST(ButtonSkinBaseTest, AButtonIsNeverNarrowerThanItIsHighUnlessItsWidthIsSet)
{
    for (int dpi : {160, 240, 320}) {
        DialogStage s(QSize(480, 800), dpi);
        // A row too narrow for any button: each takes its share of 30 px, or its own width.
        auto* row = new rt::HGroup(&screen(s));
        row->setWidth(30);
        auto* shortLabel = new rt::Button(QStringLiteral("OK"));
        auto* longLabel = new rt::Button(QStringLiteral("From official website"));
        auto* fixed = new rt::Button(QStringLiteral("OK"));
        for (rt::Button* b : {shortLabel, longLabel})
            b->setPercentWidth(100);
        fixed->setWidth(20);
        for (rt::Button* b : {shortLabel, longLabel, fixed})
            row->addElement(b);
        s.settle();
        for (rt::Button* b : {shortLabel, longLabel}) {
            const rt::UIComponent* skin = b->skin();
            // The smallest size is a square as high as the content (the default height may add to
            // the measured height), also for a wide label; the row cannot squeeze the button below it.
            EXPECT_EQ(skin->measuredMinWidth(), skin->measuredMinHeight()) << dpi;
            EXPECT_GT(skin->measuredMinHeight(), row->width()) << dpi;
            EXPECT_LE(skin->measuredMinHeight(), skin->measuredHeight()) << dpi;
            EXPECT_EQ(b->width(), skin->measuredMinWidth()) << dpi << " " << b->label().toStdString();
        }
        EXPECT_EQ(fixed->width(), 20) << dpi;
    }
}

TEST(ButtonSkinBaseTest, TheIconStyleShowsAPictureAClassOrAnItem)
{
    DialogStage s;
    auto* button = new rt::Button(QStringLiteral("Go"), &screen(s));
    button->setWidth(200);
    s.settle();
    auto* skin = qobject_cast<ButtonSkinBase*>(button->skin());
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->getIconDisplay(), nullptr);
    const auto setIcon = [&](const QVariant& icon) {
        button->setStyle(ButtonSkinBase::ICON, icon);
        s.settle();
    };

    // A picture shows in the holder, scaled into the room the button has.
    QPixmap wide(600, 60);
    wide.fill(Qt::red);
    setIcon(wide);
    rt::Group* holder = skin->iconHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(skin->getIconDisplay(), holder);
    ASSERT_EQ(holder->numElements(), 1);
    QPointer<QGraphicsObject> firstPicture =
        qobject_cast<rt::Bitmap*>(holder->getElementAt(0)->toGraphicsObject());
    ASSERT_NE(firstPicture, nullptr);
    EXPECT_LT(holder->transform().m11(), 1);
    EXPECT_TRUE(button->sceneBoundingRect().contains(holder->sceneBoundingRect()));

    // Another picture: the same holder, a new image in it.
    QImage small(12, 12, QImage::Format_ARGB32);
    small.fill(Qt::blue);
    setIcon(small);
    EXPECT_EQ(skin->iconHolder(), holder);
    ASSERT_EQ(holder->numElements(), 1);
    EXPECT_TRUE(firstPicture.isNull());

    // A class: the holder goes, and the skin shows one of its own; the same class keeps it.
    QPointer<rt::Group> oldHolder = holder;
    setIcon(QVariant::fromValue<ButtonSkinBase::IconClass>(&makeInfoIcon));
    EXPECT_TRUE(oldHolder.isNull());
    EXPECT_EQ(skin->iconHolder(), nullptr);
    QPointer<QGraphicsObject> made = dynamic_cast<InfoIcon*>(skin->getIconDisplay());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentItem(), skin);
    setIcon(QVariant::fromValue<ButtonSkinBase::IconClass>(&makeInfoIcon));
    EXPECT_EQ(skin->getIconDisplay(), made.data());

    // An item shows as it is; the one the skin made goes.
    auto mine = std::make_unique<InfoIcon>();
    setIcon(QVariant::fromValue<QGraphicsItem*>(mine.get()));
    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(skin->getIconDisplay(), mine.get());
    EXPECT_EQ(mine->parentItem(), skin);

    // No icon: the item is handed back, untouched.
    button->clearStyle(ButtonSkinBase::ICON);
    s.settle();
    EXPECT_EQ(skin->getIconDisplay(), nullptr);
    EXPECT_EQ(mine->parentItem(), nullptr);
    EXPECT_EQ(mine->scene(), nullptr);
}

TEST(ButtonSkinBaseTest, ARadioButtonIgnoresTheIconStyle)
{
    DialogStage s;
    auto* radio = new rt::RadioButton(QStringLiteral("Line1"));
    radio->setParentItem(&screen(s));
    s.settle();
    auto* skin = qobject_cast<RadioButtonSkin*>(radio->skin());
    ASSERT_NE(skin, nullptr);
    QGraphicsItem* circle = skin->getIconDisplay();
    ASSERT_EQ(circle, skin->circle());
    QPixmap picture(20, 20);
    picture.fill(Qt::red);
    radio->setStyle(ButtonSkinBase::ICON, picture);
    s.settle();
    EXPECT_EQ(skin->getIconDisplay(), circle);
    EXPECT_EQ(skin->iconHolder(), nullptr);
}

} // namespace
