#pragma once
// Stands in for the game table's screen: shows the chosen table, closes the busy
// dialog the table list hands over, and goes back to the table list on BACK.

#include "view/GView.h"

namespace rt {
class Label;
}

class GamePlaceholderView : public GView
{
    Q_OBJECT
public:
    explicit GamePlaceholderView(QGraphicsItem* parent = nullptr);
    ~GamePlaceholderView() override;

    rt::Label* deskName;

protected:
    void onCreateComplete(rt::Event& event) override;
    void onBackKey(rt::KeyboardEvent& event) override;
};
