// SPDX-License-Identifier: MIT
#ifndef IPEDIT_QIPV6EDIT_H
#define IPEDIT_QIPV6EDIT_H

#include <IPEdit/ipedit_export.h>

#include <QWidget>

#include <memory>

class qIPv6EditPrivate;

// An IPv6 address editor: one line edit that takes hex digits of either case, ":", "." in a
// dotted IPv4 tail, and with allowZone a "%" and a zone id; every other character, and one
// that would break the address (a second "::", a fifth digit in a group, a ninth group, a
// dotted octet above 255), is refused with inputRejected(). Leaving it, or Enter, shows a
// valid address in its RFC 5952 form; an invalid text stays as typed. A paste drops white
// space around it, "[...]" brackets and a ":port" after them; an IPv4 address alone is
// refused.
class IPEDIT_EXPORT qIPv6Edit : public QWidget
{
    Q_OBJECT
    // Declared first, so that a form stores it before Text and a zoned Text is written
    // canonical.
    Q_PROPERTY(bool allowZone READ allowsZone WRITE setAllowZone)
    Q_PROPERTY(QString Text READ text WRITE setText NOTIFY textChanged USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput NOTIFY acceptableInputChanged)

public:
    explicit qIPv6Edit(QWidget* parent = nullptr);
    ~qIPv6Edit() override;

    // The text as it stands. Writing stores the RFC 5952 form of a valid address, any other
    // text as given; textChanged() when it differs, never textEdited(). Empty at first.
    QString text() const;
    void setText(const QString& text);

    // Read-only, the text can still be selected and copied; typing, deleting, cutting,
    // undoing and pasting are refused (inputRejected()) and leaving changes nothing. setText()
    // and clear() still write.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    QString placeholderText() const;
    void setPlaceholderText(const QString& placeholder);

    // Whether "%" and a zone id ("fe80::1%eth0") may follow the address; false by default.
    bool allowsZone() const;
    void setAllowZone(bool allow);

    bool isBlank() const;
    // True when the text is a whole IPv6 address (with a zone id only under allowZone).
    bool hasAcceptableInput() const;
    void clear();

    // As wide as the longest address without a zone, as tall as a line edit.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void textChanged(const QString& text);
    // Right after textChanged() when the user made the change: typing, deleting, cutting,
    // undoing, pasting, the canonical form on leaving. Never for setText() or clear().
    void textEdited(const QString& text);
    // A typed or committed character, or a paste, was refused.
    void inputRejected();
    void acceptableInputChanged(bool acceptable);
    // The focus left the editor, or Enter was pressed, once the text has its canonical form.
    void editingFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class qIPv6EditPrivate;
    std::unique_ptr<qIPv6EditPrivate> const d;
};

#endif
