#pragma once
// The video band with its slow-connection question answered by the test: the
// questions it asked are kept, each a box the test answers yes or no.

#include "events/MessageBoxEvent.h"
#include "view/gamestage/video/VideoMC.h"

#include <memory>
#include <vector>

class FakeQuestionBox : public rt::UIComponent
{
public:
    void answer(bool yes)
    {
        dispatchEvent(yes ? MessageBoxEvent::MESSAGEBOX_YES : MessageBoxEvent::MESSAGEBOX_NO);
    }
    bool closed = false;
};

class FakeQuestionVideo : public VideoMC
{
public:
    using VideoMC::VideoMC;
    std::vector<std::unique_ptr<FakeQuestionBox>> boxes;
    QStringList texts;

protected:
    rt::UIComponent* openQuestion(const QString& text) override
    {
        texts << text;
        boxes.push_back(std::make_unique<FakeQuestionBox>());
        return boxes.back().get();
    }
    void closeQuestion(rt::UIComponent* box) override { static_cast<FakeQuestionBox*>(box)->closed = true; }
};
