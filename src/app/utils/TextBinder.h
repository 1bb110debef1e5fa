#pragma once
// Binds a displayed text to a message key: the text is set now, and again inside
// every language "change" of the installed string-resource service, until the
// owner is destroyed. Works with any setter, so labels, buttons, titles and
// composed texts all bind the same way:
//
//   TextBinder::bindText(okButton, QStringLiteral("msg39"));
//   TextBinder::bindProperty(dialog, "title", QStringLiteral("msg26"));
//   TextBinder::bind(this, QStringLiteral("msg21"), [item](const QString& t) { item->setLabel(t); });
//   TextBinder::bindComposed(this, [] { return ResourceUtil::text(QStringLiteral("msg41")) + version; },
//                            [label](const QString& t) { label->setText(t); });
//
// A key the bundle lacks gives a null text, which shows as no text. Without an
// installed service the text is set once to null and not bound. Main thread only.

#include <QObject>
#include <QString>

#include <functional>

class TextBinder
{
public:
    using Setter = std::function<void(const QString& text)>;
    using Compose = std::function<QString()>;

    // setter runs with the key's text now and on every change while owner lives.
    // Each call adds a binding; it ends only with its owner.
    static void bind(QObject* owner, const QString& key, Setter setter);
    // As bind, for a text made from several keys or from a key and a value.
    static void bindComposed(QObject* owner, Compose compose, Setter setter);
    // For a QString property of target ("text", "title", "placeholderText", ...).
    // Binding the same property again replaces the earlier binding.
    static void bindProperty(QObject* target, const char* property, const QString& key);
    // For anything with setText(const QString&) that is a QObject. Binding it again
    // (or its "text" property) replaces the earlier binding, so a label that shows
    // one key after another keeps one binding.
    template <class T> static void bindText(T* target, const QString& key)
    {
        bindSlot(target, "text", key, [target](const QString& text) { target->setText(text); });
    }

    TextBinder() = delete;

private:
    // A binding owned by a child of target named after the slot; a new binding of
    // the same slot ends the old one with its owner.
    static void bindSlot(QObject* target, const char* slot, const QString& key, Setter setter);
};
