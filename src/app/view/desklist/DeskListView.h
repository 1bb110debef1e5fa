#pragma once
// The table list: ten tiles "A" to "J" in two columns over the stretched
// background, scrolled when they do not fit. A tap chooses the table: its
// letter goes into Param.DESK_NAME, its configuration is fetched with the busy
// dialog open, and once it has arrived the game screen follows, the busy dialog
// still open (the game screen closes it). A load that fails for good closes the
// busy dialog and leaves the list as it was.
//
// One load at a time, and none outlives its reason: a new tap replaces the
// loader of the last one, and leaving the screen ends it, with its retries, so
// a late answer for an earlier table never reaches Param or a screen that has
// gone. BACK goes back to login; during a load it first ends the load and closes
// the busy dialog. A configuration address that is not http or https fails at
// once, without a request.

#include "view/GView.h"

#include <memory>

class ConfigLoader;
class DeskListTile;
class MCLoader;
namespace rt {
class Scroller;
class TileGroup;
} // namespace rt

class DeskListView : public GView
{
    Q_OBJECT
public:
    static constexpr int kTables = 10;
    static constexpr qreal kInsetPx = 10;
    static constexpr int kColumns = 2;

    explicit DeskListView(QGraphicsItem* parent = nullptr);
    ~DeskListView() override;

    // The loader of the latest tap, until the screen goes.
    std::unique_ptr<ConfigLoader> config;
    MCLoader* _DeskListView_MCLoader1;
    rt::Scroller* scroller;
    rt::TileGroup* tg;

    QList<DeskListTile*> tiles() const;
    bool loading() const { return m_phase == Phase::Loading; }

    void loadCfg();
    void onCfgComplete();
    void onCfgError();
    void onSelectDesk(DeskListTile* tile);

protected:
    void onCreateComplete(rt::Event& event) override;
    void onRemovedFromStage(rt::Event& event) override;
    void onBackKey(rt::KeyboardEvent& event) override;

private:
    enum class Phase { Idle, Loading, HandedOver };
    // Ends the load in flight, if any, with its retry, and closes its busy dialog.
    void cancelLoad();

    Phase m_phase = Phase::Idle;
};
