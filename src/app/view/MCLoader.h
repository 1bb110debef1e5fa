#pragma once
// A component that hosts one instance of a symbol class and fits it into the
// component's box by scaleMode: "none" (natural size and place), "zoom" (cover
// the box), "letterbox" (fit inside it), "stretch" (fill it exactly), any other
// value (natural size, centred). The first source wins until dispose.
// A source is a factory function; MCLoader::classOf<T>() gives the one for a
// clip class T. A factory that makes nothing hosts nothing. A clip with no
// natural width or height is left untouched. Subclasses reach the hosted clip
// through `mc`.

#include "runtime/ui/UIComponent.h"

class MCLoader : public rt::UIComponent
{
    Q_OBJECT
public:
    using SymbolClass = QGraphicsObject* (*)();
    template <class T> static SymbolClass classOf()
    {
        return [] { return static_cast<QGraphicsObject*>(new T); };
    }

    explicit MCLoader(QGraphicsItem* parent = nullptr);
    ~MCLoader() override;

    SymbolClass source() const { return _source; }
    void setSource(SymbolClass source);
    void dispose();

    QString scaleMode = QStringLiteral("none");
    QGraphicsObject* mc = nullptr;
    double unscale_w;
    double unscale_h;

protected:
    void updateDisplayList(qreal uw, qreal uh) override;

private:
    SymbolClass _source = nullptr;
};
