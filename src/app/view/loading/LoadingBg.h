#pragma once
// The loading screen's art: hosts the logo art and writes its version line
// (`v_txt`) and the notice lines. The notices go in `info_txt`, a centred white
// text between the loading caption and the version line, inside the art so it
// scales and crops with it.

#include "view/MCLoader.h"

namespace rt {
class TextField;
}

class LoadingBg : public MCLoader
{
    Q_OBJECT
public:
    explicit LoadingBg(QGraphicsItem* parent = nullptr);
    ~LoadingBg() override;

    // Sets the version line; nothing when the art has no version field.
    void setVersion(const QString& text);
    // Adds text and a line feed to the notice lines.
    void appendInfo(const QString& text);

    // The notice lines; null until the art is hosted.
    rt::TextField* info_txt = nullptr;
};
