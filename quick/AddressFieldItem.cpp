// SPDX-License-Identifier: MIT
#include "AddressFieldItem.h"

#include "AddressFieldAccessible.h"

#include <IPEdit/Catalogue.h>

#include <QAccessible>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTouchEvent>

#include <cmath>

AddressFieldItem::AddressFieldItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    // The taps on the fields and dots are seen on their way to the fields and the frame, with
    // no handler in each part: a TapHandler costs every part an object and a delivery of its
    // own.
    setFiltersChildMouseEvents(true);
    // Installed after Qt Quick's own factory, which Qt asks later.
    static const bool accessibleFactoryInstalled = [] {
        QAccessible::installFactory(&AddressFieldAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleFactoryInstalled);
    // QML loads the plugin on a thread of its own, whose catalogue would come too late for
    // the texts of the first editors; made in the application's thread before its bindings
    // are evaluated, the editor installs it.
    IPEdit::Catalogue::installOnStart();
}

bool AddressFieldItem::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    Q_UNUSED(item);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // Qt Quick hands on some mouse events as its own single-point events, not as
        // QMouseEvent; both are QSinglePointEvent.
        auto* mouse = static_cast<QSinglePointEvent*>(event);
        const QEventPoint& point = mouse->point(0);
        if (event->type() == QEvent::MouseMove)
            pointerMoved(point.scenePosition(), point.id());
        else if (mouse->button() != Qt::LeftButton)
            break;
        else if (event->type() == QEvent::MouseButtonPress)
            pointerPressed(point.scenePosition(), point.id(), mouse->timestamp());
        else
            pointerReleased(point.scenePosition(), point.id(), mouse->timestamp(),
                            mouse->pointingDevice());
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        for (const QEventPoint& point : touch->points()) {
            if (point.state() == QEventPoint::Pressed)
                pointerPressed(point.scenePosition(), point.id(), touch->timestamp());
            else if (point.state() == QEventPoint::Updated)
                pointerMoved(point.scenePosition(), point.id());
            else if (point.state() == QEventPoint::Released)
                pointerReleased(point.scenePosition(), point.id(), touch->timestamp(),
                                touch->pointingDevice());
        }
        break;
    }
    case QEvent::TouchCancel:
        m_pressed = {};
        break;
    default:
        break;
    }
    // The field under the pointer still places its caret and selects.
    return false;
}

AddressFieldItem::Part AddressFieldItem::partAt(const QPointF& scenePosition) const
{
    Part part;
    if (!m_rules)
        return part;
    for (int i = 0; i < 4; ++i) {
        QQuickItem* field = m_rules->field(i);
        if (field && field->contains(field->mapFromScene(scenePosition))) {
            part.field = i;
            return part;
        }
    }
    // A dot fills the gap between the fields it stands between, as high as they are.
    for (int i = 0; i < 3; ++i) {
        QQuickItem* before = m_rules->field(i);
        QQuickItem* after = m_rules->field(i + 1);
        if (!before || !after || !before->parentItem())
            continue;
        const QPointF position = before->parentItem()->mapFromScene(scenePosition);
        if (position.x() >= before->x() + before->width() && position.x() < after->x() &&
            position.y() >= before->y() && position.y() < before->y() + before->height()) {
            part.dot = i;
            return part;
        }
    }
    return part;
}

void AddressFieldItem::pointerPressed(const QPointF& scenePosition, int pointId, quint64 timestamp)
{
    // A second finger leaves the first one's tap alone.
    if (!m_pressed.isNone() && pointId != m_pressPointId)
        return;
    m_pressed = partAt(scenePosition);
    m_pressPosition = scenePosition;
    m_pressPointId = pointId;
    m_pressTimestamp = timestamp;
    if (m_pressed.dot >= 0 && m_rules)
        m_rules->dotPressed(m_pressed.dot);
}

void AddressFieldItem::pointerMoved(const QPointF& scenePosition, int pointId)
{
    if (m_pressed.isNone() || pointId != m_pressPointId)
        return;
    // Dragged past the threshold, it is no tap any more: a selection, a flick.
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    const QPointF moved = scenePosition - m_pressPosition;
    if (std::abs(moved.x()) > threshold || std::abs(moved.y()) > threshold)
        m_pressed = {};
}

void AddressFieldItem::pointerReleased(const QPointF& scenePosition, int pointId, quint64 timestamp,
                                       const QPointingDevice* device)
{
    if (m_pressed.isNone() || pointId != m_pressPointId)
        return;
    pointerMoved(scenePosition, pointId);
    const Part tapped = std::exchange(m_pressed, Part());
    const QStyleHints* hints = QGuiApplication::styleHints();
    // Held past the long-press time, it is no tap either.
    if (tapped.isNone() || !m_rules ||
        timestamp - m_pressTimestamp >= quint64(hints->mousePressAndHoldInterval()))
        return;
    // A tap soon after one on the same part by the same device, and near it, is its second:
    // a double click.
    const int distance = device && device->type() == QInputDevice::DeviceType::Mouse
                             ? hints->mouseDoubleClickDistance()
                             : hints->touchDoubleTapDistance();
    const QPointF fromLast = scenePosition - m_lastTapPosition;
    const bool follows =
        m_tapCount > 0 && tapped == m_lastTap && device == m_lastTapDevice &&
        timestamp - m_lastTapTimestamp < quint64(hints->mouseDoubleClickInterval()) &&
        QPointF::dotProduct(fromLast, fromLast) < double(distance) * distance;
    m_tapCount = follows ? m_tapCount + 1 : 1;
    m_lastTap = tapped;
    m_lastTapDevice = device;
    m_lastTapPosition = scenePosition;
    m_lastTapTimestamp = timestamp;
    if (tapped.field >= 0) {
        if (m_tapCount == 1 && m_rules->takeFieldClick())
            Q_EMIT clicked();
        return;
    }
    m_rules->dotTapped(tapped.dot);
    if (m_tapCount == 1)
        Q_EMIT clicked();
}
