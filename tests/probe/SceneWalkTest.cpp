/*
 * Turns a scene into a flat list of named items and checks their order, paths, JSON descriptions
 * and lookup by name or path. The fixture builds one small tree before each test, and tests then
 * hide, fade, disable or move its items. The walk is repeated for each description, so a
 * description reflects the tree as the test has just changed it. Visibility, opacity and position
 * are judged as seen in the scene, with the effect of the parents included.
 */
#include "driver/SceneWalk.h"

#include "view/CheckBox.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/TextInput.h"

#include <QGraphicsScene>
#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Returns the item it was given with its own type, so that creating, naming and storing it fit in
// one expression.
template <class T> T* named(T* item, const char* name)
{
    item->setObjectName(name);
    return item;
}

class SceneWalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = named(new rt::Sprite, "root");
        // The offset makes scene coordinates differ from local ones, so a rectangle reported in
        // the wrong system shows up.
        root->setPos(100, 200);
        scene.addItem(root);
        title = named(new rt::TextField(root), "title");
        title->setText("Tables");
        title->setBox(QSizeF(100, 20));
        title->setPos(10, 5);
        auto* unnamed = new rt::Sprite(root); // unnamed items only carry the path through
        clip = named(new rt::MovieClip(unnamed), "clip");
        clip->setTotalFrames(3);
        clip->setNaturalSize(QSizeF(30, 30));
        clip->addFrameLabel("B", 2);
        clip->gotoAndStop(2);
        hidden = named(new rt::Sprite(root), "hidden");
        inner = named(new rt::TextField(hidden), "inner");
        inner->setText("x");
        // Only the parent is hidden by the fixture; inner is there to show that hiding reaches the
        // descendants.
        hidden->setVisible(false);
        pass = named(new rt::TextInput(root), "pass_txt");
        pass->setDisplayAsPassword(true);
        pass->setText("secret");
        button = named(new rt::Button("OK", root), "okButton");
        label = named(new rt::Label("Username:", root), "label");
        box = named(new CheckBox(root), "saveBox");
        box->setSelected(true);
    }

    // Finds the entry by pointer, so equal names cannot mix items up. An item that was not walked
    // fails the test without ending it, and gives an empty object.
    QJsonObject describe(QGraphicsObject* item)
    {
        for (const SceneWalk::Named& n : SceneWalk::namedItems(scene))
            if (n.object == item)
                return SceneWalk::describe(n);
        ADD_FAILURE() << "not walked";
        return {};
    }

    QGraphicsScene scene;
    // Plain pointers are enough: the scene owns root, and root owns the others through the parent
    // chain.
    rt::Sprite* root;
    rt::TextField* title;
    rt::MovieClip* clip;
    rt::Sprite* hidden;
    rt::TextField* inner;
    rt::TextInput* pass;
    rt::Button* button;
    rt::Label* label;
    CheckBox* box;
};

TEST_F(SceneWalkTest, WalksNamedItemsInStackingOrderWithTheirPaths)
{
    QStringList paths;
    for (const SceneWalk::Named& n : SceneWalk::namedItems(scene))
        paths << n.path;
    // A parent comes before its children, and siblings follow in the order they were added. The
    // clip's unnamed parent leaves no trace in "root/clip", while "txt" is a child the check box
    // makes itself.
    EXPECT_EQ(paths, QStringList({"root", "root/title", "root/clip", "root/hidden", "root/hidden/inner",
                                  "root/pass_txt", "root/okButton", "root/label", "root/saveBox",
                                  "root/saveBox/txt"}));
}

TEST_F(SceneWalkTest, DescribesClassPlaceAndContent)
{
    const QJsonObject t = describe(title);
    EXPECT_EQ(t["class"].toString(), "rt::TextField");
    EXPECT_EQ(t["text"].toString(), "Tables");
    // Position is root plus title, 100 + 10 and 200 + 5; the size is that of the box.
    EXPECT_EQ(t["rect"].toArray(), QJsonArray({110, 205, 100, 20}));
    EXPECT_TRUE(t["visible"].toBool());
    EXPECT_TRUE(t["enabled"].toBool());
    EXPECT_EQ(t["opacity"].toDouble(), 1);

    const QJsonObject c = describe(clip);
    EXPECT_EQ(c["frame"].toInt(), 2);
    EXPECT_EQ(c["frames"].toInt(), 3);
    EXPECT_EQ(c["frameLabel"].toString(), "B");
    // An item without text lacks the key altogether, which differs from having an empty text.
    EXPECT_FALSE(c.contains("text"));

    EXPECT_EQ(describe(button)["text"].toString(), "OK");
    EXPECT_EQ(describe(label)["text"].toString(), "Username:");
    EXPECT_EQ(describe(box)["class"].toString(), "CheckBox");
    EXPECT_TRUE(describe(box)["selected"].toBool());
}

TEST_F(SceneWalkTest, APasswordFieldShowsOnlyItsMask)
{
    const QString shown = describe(pass)["text"].toString();
    // The mask keeps the length of the text, six characters here.
    EXPECT_EQ(shown.size(), 6);
    EXPECT_FALSE(shown.contains("secret"));
}

TEST_F(SceneWalkTest, VisibilityAndOpacityAreEffective)
{
    EXPECT_FALSE(describe(inner)["visible"].toBool());
    root->setOpacity(0.5);
    title->setOpacity(0.5);
    // Opacity multiplies down the tree: 0.5 of root times 0.5 of title.
    EXPECT_EQ(describe(title)["opacity"].toDouble(), 0.25);
    button->setEnabled(false);
    EXPECT_FALSE(describe(button)["enabled"].toBool());
}

TEST_F(SceneWalkTest, AContainerCoversItsVisibleChildrenOnly)
{
    const QRectF rootRect = SceneWalk::visualRect(*root);
    EXPECT_TRUE(rootRect.contains(SceneWalk::visualRect(*title)));
    EXPECT_TRUE(rootRect.contains(SceneWalk::visualRect(*clip)));
    // inner sits under the hidden sprite, so even this far position must not stretch root's
    // rectangle.
    inner->setPos(5000, 5000);
    EXPECT_LT(SceneWalk::visualRect(*root).right(), 5000);
}

TEST_F(SceneWalkTest, FindsByNameTopmostVisibleFirstAndByPathSuffix)
{
    auto* lowerVisible = named(new rt::Sprite(root), "dup");
    auto* upperHidden = named(new rt::Sprite(root), "dup");
    upperHidden->setVisible(false);
    // This one list also serves the lookups after the visibility change, so findByName has to ask
    // the item for its present state.
    auto items = SceneWalk::namedItems(scene);
    EXPECT_EQ(SceneWalk::findByName(items, "dup"), lowerVisible);
    upperHidden->setVisible(true);
    // Both siblings are visible now, and the one added later lies on top.
    EXPECT_EQ(SceneWalk::findByName(items, "dup"), upperHidden);
    EXPECT_EQ(SceneWalk::findByName(items, "missing"), nullptr);

    EXPECT_EQ(SceneWalk::findByPath(items, "root/title"), title);
    EXPECT_EQ(SceneWalk::findByPath(items, "title"), title);
    EXPECT_EQ(SceneWalk::findByPath(items, "hidden/inner"), inner);
    // A suffix has to begin at a whole path segment: "oot/title" ends the string "root/title" but
    // names no item.
    EXPECT_EQ(SceneWalk::findByPath(items, "oot/title"), nullptr);
}

} // namespace
