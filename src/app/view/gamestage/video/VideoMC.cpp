#include "VideoMC.h"

VideoMC::VideoMC(QGraphicsItem* parent) : rt::UIComponent(parent)
{
    s_instance = this;
}

VideoMC::~VideoMC()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void VideoMC::setClose(bool off)
{
    _close = off;
}

void VideoMC::selectVideo(qreal line, bool hq, qreal camera)
{
    _close = false;
    lineIndex = line;
    highQuality = hq;
    cameraIndex = camera;
}

void VideoMC::countDown(int) {}
void VideoMC::onNewRun(rt::Event&) {}
void VideoMC::onGameInfoReturn(rt::Event&) {}
void VideoMC::onFapai(rt::Event&) {}
void VideoMC::onTongJi(rt::Event&) {}
void VideoMC::onMarquee(rt::Event&) {}

void VideoMC::dispose()
{
    if (s_instance == this)
        s_instance = nullptr;
}
