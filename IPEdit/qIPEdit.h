#ifndef IPEDIT_QIPEDIT_H
#define IPEDIT_QIPEDIT_H

#include "AddressText.h"
#include "ipedit_export.h"
#include "qIPByteEdit.h"

#include <QFrame>

#include <array>

class QLabel;

// An IPv4 address editor: a bordered panel with four octet fields and a dot after each of the
// first three. Only digits and Backspace can be typed; "." or a third digit moves on to the
// next field; a field is reduced to an octet (a remainder by 256) when it is left; focus that
// enters from outside always lands in the first field. A "." typed right after a field
// advanced by itself confirms that advance instead of jumping again. A pasted or dropped text
// that holds a "." is written like Text, and the focus goes to the last field it reached. The
// four field texts are the only store of the address.
class IPEDIT_EXPORT qIPEdit : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ enabledState WRITE setEnabled)
    Q_PROPERTY(QString Text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(quint32 Value READ value WRITE setValue)

public:
    explicit qIPEdit(QWidget* parent = nullptr);
    ~qIPEdit() override;

    // The four field texts joined by "."; "0.0.0.0" after construction. Writing assigns the
    // normalised dot-separated pieces to fields 0 upward, one field at a time; fields the text
    // does not reach keep their texts, pieces after the fourth are ignored.
    QString text() const;
    void setText(const QString& text);

    // The address as a number, field 0 in the most significant byte; a field that holds no
    // number counts as 0. Writing assigns fields 3 down to 0; the value 0 empties all four.
    quint32 value() const;
    void setValue(quint32 value);

    // Enables or disables the panel and then each field and dot, on every call.
    bool enabledState() const;
    void setEnabled(bool enabled);

    // Lays the parts out; call it once after setting the stored properties of a form.
    void Loaded();

    // The octet field with the given index, 0 (leftmost) to 3; nullptr for other indexes.
    qIPByteEdit* byteEdit(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Raised, when assigned, with the panel as Sender: after every change of a field's text
    // (typed, pasted, reduced on exit or written through Text or Value), for a click or
    // double-click on any part or on the panel, when the focus enters the panel (once field 0
    // has it) and when it leaves the panel (after the reduction of the field it leaves).
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

signals:
    // Emitted alongside the handlers above, whether or not a handler is assigned.
    // The address text after each change of a field's text, at the moments of OnChange.
    void textChanged(const QString& text);
    void clicked();
    void doubleClicked();
    // The focus entered the panel (field 0 has it) or left it.
    void entered();
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class qIPByteEdit;

    // A selection a field had when the focus moved on to another field of the panel.
    struct SavedSelection
    {
        QString text;
        int start = -1;
        int length = 0;
        bool caretAtStart = false;
    };

    void PanelResize(QObject* Sender);
    void PanelEnter(QObject* Sender);
    void ByteEditKeyPress(QObject* Sender, QChar& Key);
    void ByteEditExit(QObject* Sender);
    void ByteEditClick(QObject* Sender);
    void ByteEditChange(QObject* Sender);
    void DotLabelClick(QObject* Sender);
    void PartDblClick(QObject* Sender);

    void fireEvent(const TNotifyEvent& handler);
    OctetTexts fieldTexts() const;
    bool handleFocusIn(qIPByteEdit* field, QFocusEvent* event);
    bool handleFocusOut(qIPByteEdit* field, QFocusEvent* event);
    bool handleMouse(QWidget* part, QMouseEvent* event);
    int fieldIndex(const QObject* object) const;
    int writeText(const QString& text);
    void pasteAddress(const QString& text);
    void noteAdvance(qIPByteEdit* next);
    void saveSelection(qIPByteEdit* field);
    void restoreSelection(qIPByteEdit* field);
    void syncPartsEnabled();

    bool FEnabledState = true;
    bool FSkipClick = false;
    std::array<qIPByteEdit*, 4> FByteEdits{};
    std::array<QLabel*, 4> FDotLabels{};

    bool m_focusInside = false;
    QWidget* m_abandonedField = nullptr;
    QWidget* m_pressedPart = nullptr;
    qIPByteEdit* m_lastFocusedField = nullptr;
    // The field an advance has just moved to; a "." typed there next confirms the advance.
    qIPByteEdit* m_advancedInto = nullptr;
    std::array<SavedSelection, 4> m_savedSelections;
    int m_layoutRuns = 0;
    QMetaObject::Connection m_focusChangedConnection;
};

#endif
