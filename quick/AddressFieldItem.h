// SPDX-License-Identifier: MIT
#ifndef IPEDIT_ADDRESSFIELDITEM_H
#define IPEDIT_ADDRESSFIELDITEM_H

#include "AddressFieldRules.h"

#include <QPointF>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The root of AddressField.qml: a focus scope that screen readers read as the widget's panel,
// the address as its text, through an accessible interface of its own (AddressFieldAccessible).
// It also sees the taps on its fields and dots, looking on as the fields handle the pointer.
class AddressFieldItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AddressFieldItem(QQuickItem* parent = nullptr);

    AddressFieldRules* rules() const { return m_rules; }
    void setRules(AddressFieldRules* rules) { m_rules = rules; }

Q_SIGNALS:
    // A single tap on a field or a dot; the second tap of a double click is none.
    void clicked();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    // What a pointer is on: a field, a dot, or neither.
    struct Part
    {
        int field = -1;
        int dot = -1;
        bool isNone() const { return field < 0 && dot < 0; }
        bool operator==(const Part& other) const
        {
            return field == other.field && dot == other.dot;
        }
    };
    Part partAt(const QPointF& scenePosition) const;
    void pointerPressed(const QPointF& scenePosition, int pointId, quint64 timestamp);
    void pointerMoved(const QPointF& scenePosition, int pointId);
    void pointerReleased(const QPointF& scenePosition, int pointId, quint64 timestamp,
                         const QPointingDevice* device);

    QPointer<AddressFieldRules> m_rules;
    // The press a tap may come of.
    Part m_pressed;
    QPointF m_pressPosition;
    int m_pressPointId = -1;
    quint64 m_pressTimestamp = 0;
    // The last tap, which the next one on the same part may follow as its second.
    Part m_lastTap;
    const QPointingDevice* m_lastTapDevice = nullptr;
    QPointF m_lastTapPosition;
    quint64 m_lastTapTimestamp = 0;
    int m_tapCount = 0;
};

#endif
