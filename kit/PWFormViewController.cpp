#include "kit/PWFormViewController.h"

#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "kit/PWLingusticsManager.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/StringValue.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/SegmentedControl.h"
#include "platform/ui/kernel/Keyboard.h"
#include "platform/ui/kernel/ViewTag.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationBar.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/navigation/Toolbar.h"
#include "platform/ui/sheets/AlertView.h"

#include <QEvent>
#include <QMetaMethod>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSequentialAnimationGroup>

namespace {
const QString validateMarker = QStringLiteral("validate:");
// These keys are visible outside through fields(), and a rule map carries the criteria and message
// keys only when the placeholder wrote them.
const QString ruleKey = QStringLiteral("Rule");
const QString criteriaKey = QStringLiteral("Criteria");
const QString messageKey = QStringLiteral("Message");
const QString tagKey = QStringLiteral("Tag");
const QString typeKey = QStringLiteral("Type");
const QString validationKey = QStringLiteral("Validation");
constexpr int showDelayMs = 300;

bool isBar(const QWidget *widget)
{
    return qobject_cast<const NavigationBar *>(widget) || qobject_cast<const Toolbar *>(widget);
}

// "%@" takes the field name; the first one only, as a format with one argument would.
QString withName(QString format, const QString &name)
{
    const qsizetype at = format.indexOf(QLatin1String("%@"));
    if (at >= 0)
        format.replace(at, 2, name);
    return format;
}

// Fills in the first "%d" and leaves "%@" alone. Validation applies it before withName, so a field
// name that happens to contain "%d" is not altered.
QString withNumber(QString format, int number)
{
    const qsizetype at = format.indexOf(QLatin1String("%d"));
    if (at >= 0)
        format.replace(at, 2, QString::number(number));
    return format;
}

bool isEmailAddress(const QString &text)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}")));
    return pattern.match(text).hasMatch();
}
} // namespace

PWFormViewController::PWFormViewController(QObject *parent) : PWBaseViewController(parent) {}

PWFormViewController::~PWFormViewController() = default;

void PWFormViewController::viewDidLoad()
{
    // Runs before the base class set-up, so a widget the base class might add to the page is not
    // swept into the scroll view with the form's controls.
    scrollViewEverything();
    PWBaseViewController::viewDidLoad();
}

void PWFormViewController::viewWillAppear(bool animated)
{
    observeKeyboard();
    PWBaseViewController::viewWillAppear(animated);
}

void PWFormViewController::viewWillDisappear(bool animated)
{
    // A form that is off screen must not react to a keyboard raised for another screen;
    // viewWillAppear registers both handlers again.
    unregisterNotification(Keyboard::willShowNotification);
    unregisterNotification(Keyboard::willHideNotification);
    PWBaseViewController::viewWillDisappear(animated);
}

void PWFormViewController::observeKeyboard()
{
    // Registering again replaces the earlier handler, so each notification is handled once.
    registerNofication(Keyboard::willShowNotification,
                       [this](const Notification &notification) { keyboardWillShow(notification); });
    registerNofication(Keyboard::willHideNotification,
                       [this](const Notification &notification) { keyboardWillHide(notification); });
}

// Splits on commas, then takes an optional "[message]" and an optional "=criteria" from each
// piece. "validate:password,min=6[Too short]" gives a "notempty" rule with the secure flag set,
// then a "min" rule with criteria "6" and message "Too short". A message cannot contain a comma,
// and blanks are not trimmed, so " min=6" would not be recognised as "min".
PWFormViewController::ParsedRules PWFormViewController::parseValidationRules(const QString &placeholder)
{
    ParsedRules parsed;
    QString text = placeholder;
    text.remove(validateMarker);
    for (const QString &piece : text.split(u',')) {
        QString ruleText = piece;
        QString message;
        const QStringList messageParts = piece.split(u'[');
        if (messageParts.size() == 2) {
            ruleText = messageParts.at(0);
            message = QString(messageParts.at(1)).remove(u']');
        }
        QVariantMap rule;
        if (!ruleText.contains(u'=')) {
            QString keyword = ruleText.toLower();
            if (keyword == QLatin1String("password")) {
                // "password" is stored as "notempty", so validation needs no case of its own for
                // it; only the flag remembers the difference.
                keyword = QStringLiteral("notempty");
                parsed.secure = true;
            } else if (keyword == QLatin1String("email")) {
                parsed.email = true;
            }
            rule.insert(ruleKey, keyword);
        } else {
            const QStringList parts = ruleText.split(u'=');
            // A piece with more than one "=" yields no rule at all, and its message is dropped
            // with it.
            if (parts.size() != 2)
                continue;
            rule.insert(ruleKey, parts.at(0).toLower());
            rule.insert(criteriaKey, parts.at(1));
        }
        if (!message.isNull())
            rule.insert(messageKey, message);
        parsed.rules.append(rule);
    }
    return parsed;
}

void PWFormViewController::scrollViewEverything()
{
    QWidget *page = view();
    if (!navigationController())
        if (Window *window = Window::keyWindow())
            page->resize(window->applicationFrame().size());
    observeKeyboard();

    m_scrollView = new ScrollView;
    m_scrollView->setAutoFillBackground(false);

    // The controls are collected first and moved afterwards, because moving a widget to another
    // parent changes the child list being walked.
    QList<QWidget *> controls;
    for (QObject *child : page->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        if (isBar(widget)) {
            // The first bar found fixes the top edge of the scroll view. Further bars stay on the
            // page too, but do not count towards the offset.
            if (!m_bar)
                m_bar = widget;
            continue;
        }
        controls.append(widget);
    }
    m_topOffset = m_bar ? m_bar->height() : 0;

    int pageHeight = 0;
    // Measured in page coordinates before the controls are shifted, so the height of a bar is
    // still included. The added 1 is needed because QRect::bottom() is y + height - 1.
    for (QWidget *control : controls)
        pageHeight = std::max(pageHeight, control->geometry().bottom() + 1);
    // Converts page positions to scroll view positions. With a bar 44 high and a top inset of 10
    // the shift is -34, so a control at y 54 goes to 20 and appears at 64 on the page.
    const int shift = m_edgeInsets.top() - m_topOffset;
    int counter = FirstFieldTag - 1;
    for (QWidget *control : controls) {
        // Changing a widget's parent hides it, so its own hidden state is read before the move and
        // put back after. isHidden() is used because isVisible() would also be false for a page
        // not yet on screen.
        const bool hidden = control->isHidden();
        control->move(control->x(), control->y() + shift);
        m_scrollView->addSubview(control);
        control->setHidden(hidden);
        auto *field = qobject_cast<TextField *>(control);
        if (!field)
            continue;
        connect(field, &TextField::editingDidBegin, this, [this, field] { fieldDidStartEditing(field); });
        field->setDelegate(this);
        field->setKeyboardAppearance(m_keyboardAppearance);
        // Only text fields use up a number, so the tags are consecutive and the return key can
        // find the next field at tag + 1. After the loop the counter holds the last field's tag,
        // or 1000 when there are no fields.
        field->setTag(++counter);
        QVariantMap record{{tagKey, counter},
                           {typeKey, QString::fromLatin1(field->metaObject()->className())},
                           {validationKey, QVariantList()}};
        if (field->placeholderText().contains(validateMarker)) {
            const ParsedRules parsed = parseValidationRules(field->placeholderText());
            record.insert(validationKey, parsed.rules);
            // When a field asks for both, the password settings win and the email keyboard is not
            // used.
            if (parsed.secure) {
                field->setSecureTextEntry(true);
                field->setKeyboardType(TextField::KeyboardType::ASCIICapable);
            } else if (parsed.email) {
                field->setKeyboardType(TextField::KeyboardType::EmailAddress);
            }
        }
        m_fields.append(record);
        // Has to come after parsing, since the rules can be read only from this text; from here on
        // they live in the record alone.
        field->setPlaceholderText(QString());
    }

    if (!m_autoMoveToNextFieldDisabled)
        for (TextField *field :
             m_scrollView->contentView()->findChildren<TextField *>(Qt::FindDirectChildrenOnly)) {
            // The last field gets Done whatever it had before. The others change only from
            // Default, so a return key chosen for them is kept.
            if (field->tag() == counter)
                field->setReturnKeyType(TextField::ReturnKeyType::Done);
            else if (field->returnKeyType() == TextField::ReturnKeyType::Default)
                field->setReturnKeyType(TextField::ReturnKeyType::Next);
        }

    // With content down to 400 and insets of 10 and 20 the height is 431, or 430 when bouncing is
    // disabled.
    m_scrollView->setContentSize(
        QSize(0, pageHeight + m_edgeInsets.top() + m_edgeInsets.bottom() + (m_bounceDisabled ? 0 : 1)));
    // The parent is set before stacking because stackUnder() works only between siblings. The
    // explicit show() is needed because setParent() leaves a widget hidden.
    m_scrollView->setParent(page);
    m_scrollView->setGeometry(scrollViewFrame());
    if (m_bar)
        m_scrollView->stackUnder(m_bar);
    else
        m_scrollView->raise();
    m_scrollView->show();
    m_scrollView->setScrollEnabled(true);
    m_scrollView->setShowsVerticalScrollIndicator(true);
    connect(m_scrollView, &ScrollView::tapped, this, [this](QWidget *touched) {
        if (gestureRecognizerShouldReceiveTouch(touched))
            cancelInputs(m_scrollView);
    });
    page->installEventFilter(this);
}

QRect PWFormViewController::scrollViewFrame() const
{
    // The loaded check comes first so that asking for the frame never triggers loading. view() is
    // not const, hence the cast.
    const QWidget *page = isViewLoaded() ? const_cast<PWFormViewController *>(this)->view() : nullptr;
    if (!page)
        return {};
    const int keyboard = m_keyboardSize.height();
    // On a page of 320 by 460 with a bar of 44 and a keyboard of 210 this gives (0, 44, 320, 206).
    // The height stops at 0 on a page too short for both.
    return QRect(0, m_topOffset, page->width(), std::max(0, page->height() - keyboard - m_topOffset));
}

bool PWFormViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The stack lays the view out after it loads; the scroll view follows, keyboard and all.
    if (m_scrollView && isViewLoaded() && watched == view() && event->type() == QEvent::Resize) {
        // A running animation would go on writing frames towards an end value computed for the old
        // page size.
        if (m_frameAnimation)
            m_frameAnimation->stop();
        m_scrollView->setGeometry(scrollViewFrame());
    }
    return PWBaseViewController::eventFilter(watched, event);
}

void PWFormViewController::moveScrollView(const Notification &notification, int delayMs)
{
    if (!m_scrollView)
        return;
    if (m_frameAnimation)
        m_frameAnimation->stop();
    const double seconds =
        notification.userInfo.value(Keyboard::animationDurationKey, Keyboard::AnimationDuration).toDouble();
    // The duration and curve come from the notification, with defaults when it lacks them, so the
    // form moves in step with the keyboard.
    const auto curve = QEasingCurve::Type(
        notification.userInfo.value(Keyboard::animationCurveKey, int(QEasingCurve::InOutQuad)).toInt());
    auto *group = new QSequentialAnimationGroup(m_scrollView);
    if (delayMs > 0)
        group->addPause(delayMs);
    auto *move = new QPropertyAnimation(m_scrollView, "geometry");
    // The end frame is fixed here, so the keyboard size must already be the new one. No start
    // value is set: the move begins from the geometry the view has once the pause is over.
    move->setEndValue(scrollViewFrame());
    move->setDuration(int(seconds * 1000));
    move->setEasingCurve(curve);
    group->addAnimation(move);
    m_frameAnimation = group;
    // The group deletes itself when it ends or is stopped, and the guarded pointer then turns
    // null, so later stop() calls have to test it.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void PWFormViewController::keyboardWillShow(const Notification &notification)
{
    m_keyboardSize = QRect(0, 0, 320, Keyboard::Height);
    moveScrollView(notification, showDelayMs);
    // Centres against the target frame, not the current geometry, which is still the old one while
    // the animation waits.
    positionSubviewsForKeyboard();
    if (PWFormViewControllerDelegate *d = delegate())
        d->pwFormViewControllerKeyboardToggledToVisible(this, true, QRect(0, 0, 320, Keyboard::Height));
}

void PWFormViewController::keyboardWillHide(const Notification &notification)
{
    const QRect shown = m_keyboardSize;
    // The size is emptied only while the full-height target is computed, then restored so that a
    // delegate asking for keyboardSize() during the call still sees the keyboard that is leaving.
    // It is emptied for good afterwards.
    m_keyboardSize.setSize(QSize(0, 0));
    moveScrollView(notification, 0);
    m_keyboardSize = shown;
    if (PWFormViewControllerDelegate *d = delegate())
        d->pwFormViewControllerKeyboardToggledToVisible(this, false, QRect(0, 0, 320, Keyboard::Height));
    m_keyboardSize.setSize(QSize(0, 0));
}

void PWFormViewController::positionSubviewsForKeyboard()
{
    if (!m_scrollView)
        return;
    const double visible = scrollViewFrame().height();
    // Puts the middle of the edited field in the middle of the visible part. A field at y 300, 31
    // high, in 206 visible points gives 300 - 87.5 = 212.5, rounded to 213. Near the top the
    // result is negative and becomes 0, as it does before any field has been edited.
    const double y = m_scrollInvocationPoint.y() - (visible - m_scrollInvocationControlSize.height()) / 2.0;
    m_scrollView->setContentOffset(QPoint(0, y < 0 ? 0 : qRound(y)), true);
}

void PWFormViewController::fieldDidStartEditing(QObject *sender)
{
    auto *field = qobject_cast<TextField *>(sender);
    if (!field)
        return;
    // Kept for keyboardWillShow, which centres again once the keyboard's height counts. The call
    // below serves a change of field while the keyboard is already up.
    m_scrollInvocationPoint = QPoint(0, field->y());
    m_scrollInvocationControlSize = field->size();
    positionSubviewsForKeyboard();
}

void PWFormViewController::cancelInputs(QObject *)
{
    if (m_keyboardSize.height() == 0 || !m_scrollView)
        return;
    // Searches at every depth, so fields nested inside a container control stop editing too.
    for (TextField *field : m_scrollView->findChildren<TextField *>())
        field->resignFirstResponder();
}

bool PWFormViewController::gestureRecognizerShouldReceiveTouch(QWidget *touchedView) const
{
    // A tap on one of these controls is left to the control and does not end editing.
    return !qobject_cast<Button *>(touchedView) && !qobject_cast<SegmentedControl *>(touchedView);
}

bool PWFormViewController::textFieldShouldReturn(TextField *textField)
{
    if (textField->returnKeyType() == TextField::ReturnKeyType::Done) {
        textField->resignFirstResponder();
        return true;
    }
    // Return keys other than Default and Next do nothing here, so a subclass that gives one a
    // meaning has to override this method.
    if (m_autoMoveToNextFieldDisabled || (textField->returnKeyType() != TextField::ReturnKeyType::Default &&
                                          textField->returnKeyType() != TextField::ReturnKeyType::Next))
        return false;
    if (m_scrollView)
        if (QWidget *next = ViewTag::viewWithTag(m_scrollView, textField->tag() + 1)) {
            if (auto *nextField = qobject_cast<TextField *>(next))
                nextField->becomeFirstResponder();
            else
                next->setFocus(Qt::OtherFocusReason);
        }
    return false;
}

QString PWFormViewController::validateRuleDictionary(const QVariantMap &rule, const QString &fieldName,
                                                     const QString &genericMessage,
                                                     const QString &formattedMessage,
                                                     const QString &specificMessage)
{
    // The rule's own message comes first, then the field-wide one, then the text built with the
    // field name, then the generic text. A field-wide message is used as written, without the name
    // filled in.
    QString message;
    if (rule.contains(messageKey))
        message = fieldName.isNull() ? rule.value(messageKey).toString()
                                     : withName(rule.value(messageKey).toString(), fieldName);
    else if (!specificMessage.isNull())
        message = specificMessage;
    else if (!fieldName.isNull())
        message = withName(formattedMessage, fieldName);
    else
        message = genericMessage;
    // The line feed also keeps a failure with an empty message from looking like success to
    // callers that test for an empty result.
    return message + u'\n';
}

QString PWFormViewController::validateForm()
{
    cancelInputs(nullptr);
    QString result;
    for (const QVariantMap &record : std::as_const(m_fields)) {
        auto *field = qobject_cast<TextField *>(ViewTag::viewWithTag(view(), record.value(tagKey).toInt()));
        if (!field)
            continue;
        const QVariantList rules = record.value(validationKey).toList();
        QString fieldName;
        QString fieldMessage;
        // "name" and "message" may stand anywhere in the placeholder, so they are gathered before
        // a rule is judged.
        for (const QVariant &entry : rules) {
            const QVariantMap rule = entry.toMap();
            if (rule.value(ruleKey) == QLatin1String("name"))
                fieldName = rule.value(criteriaKey).toString();
            else if (rule.value(ruleKey) == QLatin1String("message"))
                fieldMessage = rule.value(criteriaKey).toString();
        }
        const QString text = field->text();
        bool failed = false;
        const auto fail = [&](const QVariantMap &rule, const QString &generic, const QString &formatted) {
            result += validateRuleDictionary(rule, fieldName, generic, formatted, fieldMessage);
            failed = true;
        };
        for (const QVariant &entry : rules) {
            const QVariantMap rule = entry.toMap();
            const QString keyword = rule.value(ruleKey).toString();
            const QString criteria = rule.value(criteriaKey).toString();
            // Tested even after another rule has failed, unlike the rules below. On an empty field
            // "min=6,notempty" gives two messages, "notempty,min=6" only one.
            if (keyword == QLatin1String("notempty")) {
                if (text.isEmpty())
                    fail(rule, QStringLiteral("Field must not be empty"),
                         PWLingusticsManager::translated(QStringLiteral("Please enter a value for %@")));
                continue;
            }
            if (failed)
                continue;
            if (keyword == QLatin1String("min")) {
                const int n = StringValue::intValue(criteria);
                // Both limits are inclusive: a text of exactly n characters passes "min" and
                // "max".
                if (text.size() < n)
                    fail(rule, withNumber(QStringLiteral("Field is under %d characters"), n),
                         withNumber(QStringLiteral("%@ must be at least %d characters long"), n));
            } else if (keyword == QLatin1String("max")) {
                const int n = StringValue::intValue(criteria);
                if (text.size() > n)
                    fail(rule, withNumber(QStringLiteral("Field must not exceed %d characters"), n),
                         withNumber(QStringLiteral("%@ must not exceed %d characters"), n));
            } else if (keyword == QLatin1String("email")) {
                // An empty text fails as well, so "email" makes the field required even without
                // "notempty".
                if (!isEmailAddress(text))
                    fail(rule, QStringLiteral("You must enter a valid email address"),
                         PWLingusticsManager::translated(QStringLiteral("%@ must be a valid email address")));
            } else if (keyword == QLatin1String("custom")) {
                QString selector = criteria;
                // "checkPin:" becomes "checkPin(TextField*)". The method must be known to the
                // meta-object system, as a slot or Q_INVOKABLE, and return bool; metaObject() is
                // virtual, so one declared in a subclass is found.
                while (selector.endsWith(u':'))
                    selector.chop(1);
                const int index = metaObject()->indexOfMethod(
                    QMetaObject::normalizedSignature(qPrintable(selector + QStringLiteral("(TextField*)"))));
                if (index < 0) {
                    Log::write(QStringLiteral("Error - view doesn't respond to selector: %1").arg(criteria));
                    // An unknown method is only logged, and the field counts as having passed this
                    // rule.
                    continue;
                }
                // Starts as false, so a call that cannot be made counts as a failed check.
                bool valid = false;
                metaObject()->method(index).invoke(this, Qt::DirectConnection, Q_RETURN_ARG(bool, valid),
                                                   Q_ARG(TextField *, field));
                if (!valid)
                    fail(rule, QStringLiteral("A field is not valid"), QStringLiteral("%@ is invalid"));
            }
        }
    }
    return result;
}

bool PWFormViewController::validateFormAutoAlert()
{
    const QString messages = validateForm();
    if (messages.isEmpty())
        return true;
    auto *alert = new AlertView(PWLingusticsManager::translated(QStringLiteral("Warning")), messages, nullptr,
                                PWLingusticsManager::translated(QStringLiteral("Dismiss")));
    alert->show();
    return false;
}

bool PWFormViewController::submitRequest(PWHTTPRequest *request, const QString &hudTitle)
{
    if (isSubmitting()) {
        delete request;
        return false;
    }
    m_submission = request;
    startRequest(request, hudTitle);
    return true;
}

// The stack holds a request until its outcome has been delivered, so the form is free again as soon
// as its screen has heard the answer, even before the request itself is deleted.
bool PWFormViewController::isSubmitting() const
{
    return m_submission && PWHTTPRequestStack::sharedPWHTTPRequestStack().requests().contains(m_submission);
}
