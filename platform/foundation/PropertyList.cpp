/*
 * Converts between the plist library's node trees and QVariant trees. Reading runs from readFile
 * through parse, which turns away texts holding a NUL, to the recursive toTree; writing runs from
 * writeFile through toXml, which asks canCarry first, to the recursive fromTree. Both parse and
 * toXml keep the root node in a PlistPtr, while texts and buffers handed out by the library are
 * freed by hand.
 */
#include "platform/foundation/PropertyList.h"

#include "platform/foundation/Log.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <plist/plist.h>

#include <algorithm>
#include <memory>

namespace {
// Property-list dates count seconds from 2001-01-01 UTC.
const qint64 plistEpoch = 978307200;

struct PlistDeleter
{
    // Freeing a node frees its children too, so only a root may be owned this way; nodes met while
    // walking the tree are borrowed.
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Reads width bytes, most significant first: 01 02 gives 258. Nothing is checked here, so the
// caller must make sure that at + width stays inside the bytes.
quint64 bigEndian(const QByteArray &bytes, qsizetype at, int width)
{
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The library asserts (and so stops the app) on a key or string holding a NUL, and cuts others short,
// so a binary list is checked first: does any string object of its offset table hold a NUL?
bool binaryStringHoldsNul(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    // An 8-byte header and a 32-byte trailer are the least a binary list has.
    if (size < 40)
        return false;
    const qsizetype trailer = size - 32;
    const int offsetWidth = quint8(bytes.at(trailer + 6));
    const quint64 count = bigEndian(bytes, trailer + 8, 8);
    const quint64 table = bigEndian(bytes, trailer + 24, 8);
    // The order matters: the width is known to be non-zero before the division, and the table to
    // start before the trailer ends before the subtraction. Dividing avoids a product that could
    // wrap. With the trailer at 68, the table at 60 and 2-byte offsets, at most 4 objects fit.
    if (offsetWidth < 1 || offsetWidth > 8 || table > quint64(trailer) ||
        count > (quint64(trailer) - table) / quint64(offsetWidth))
        return false; // the library refuses such a list itself
    for (quint64 i = 0; i < count; ++i) {
        const quint64 offset = bigEndian(bytes, qsizetype(table + i * offsetWidth), offsetWidth);
        if (offset >= quint64(trailer))
            continue;
        const quint8 marker = quint8(bytes.at(qsizetype(offset)));
        // The high half of the marker is the type, 5 for ASCII and 6 for UTF-16, and the low half
        // the length: 0x53 is an ASCII string of three characters.
        const int type = marker >> 4;
        if (type != 5 && type != 6)
            continue;
        quint64 length = marker & 0x0f;
        qsizetype at = qsizetype(offset) + 1;
        // A low half of 15 means the length follows as an integer object, whose own marker gives
        // its width as a power of two. In 5F 10 14 the width is 1 and the length 20, and the text
        // starts three bytes after the offset.
        if (length == 0x0f) {
            if (at >= trailer || (quint8(bytes.at(at)) >> 4) != 1)
                continue;
            const int width = 1 << (quint8(bytes.at(at)) & 0x0f);
            if (width > 8 || at + 1 + width > trailer)
                continue;
            length = bigEndian(bytes, at + 1, width);
            at += 1 + width;
        }
        // The length counts characters, not bytes, so a UTF-16 string takes twice as many bytes.
        const int unit = type == 5 ? 1 : 2;
        if (length > quint64(trailer - at) / unit)
            continue;
        for (qsizetype c = 0; c < qsizetype(length); ++c) {
            const qsizetype first = at + c * unit;
            // In UTF-16 one zero byte is ordinary, as in 00 41 for "A"; only a pair of them is a
            // NUL.
            if (bytes.at(first) == '\0' && (unit == 1 || bytes.at(first + 1) == '\0'))
                return true;
        }
    }
    return false;
}

QVariant toTree(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            // A null key marks the end of the dictionary. Each key is a copy to be freed here,
            // while the value still belongs to the dictionary.
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toTree(value));
            free(key);
        }
        free(it);
        return map;
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i)
            list.append(toTree(plist_array_get_item(node, i)));
        return list;
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        char *text = nullptr;
        if (plist_get_node_type(node) == PLIST_STRING)
            plist_get_string_val(node, &text);
        else
            plist_get_key_val(node, &text);
        const QString result = QString::fromUtf8(text ? text : "");
        free(text);
        return result;
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return bool(b);
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        return QVariant::fromValue<qlonglong>(qlonglong(v));
    }
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        // Whole seconds move to the 1970 epoch and microseconds are cut to milliseconds: 1 s and
        // 500000 µs give 978307201500.
        return QDateTime::fromMSecsSinceEpoch((plistEpoch + sec) * 1000 + usec / 1000, Qt::UTC);
    }
    case PLIST_DATA: {
        char *data = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &data, &length);
        const QByteArray result(data, qsizetype(length));
        free(data);
        return result;
    }
    default:
        return {};
    }
}

// The caller owns the returned node until it is put into a dictionary or array, which then frees
// it. Children that come back null are left out, so a list of a, null, b is written as a, b.
plist_t fromTree(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        plist_t dict = plist_new_dict();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            if (plist_t child = fromTree(it.value()))
                plist_dict_set_item(dict, it.key().toUtf8().constData(), child);
        return dict;
    }
    case QMetaType::QVariantList:
    // A QStringList is written as a plain array and so reads back as a QVariantList.
    case QMetaType::QStringList: {
        plist_t array = plist_new_array();
        for (const QVariant &element : value.toList())
            if (plist_t child = fromTree(element))
                plist_array_append_item(array, child);
        return array;
    }
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QDateTime: {
        // The reverse of the reading in toTree: 1500 ms after the 2001 epoch becomes 1 s and
        // 500000 µs.
        const qint64 ms = value.toDateTime().toMSecsSinceEpoch() - plistEpoch * 1000;
        return plist_new_date(int32_t(ms / 1000), int32_t((ms % 1000) * 1000));
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    default:
        // Nulls have no property-list form.
        return nullptr;
    }
}
} // namespace

QVariant PropertyList::parse(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    plist_t root = nullptr;
    // XML cannot carry a NUL at all; a text holding one could never be written back.
    if (plist_is_binary(bytes.constData(), uint32_t(bytes.size()))) {
        if (binaryStringHoldsNul(bytes))
            return {};
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    } else {
        if (bytes.contains('\0'))
            return {};
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    }
    // The root stays null when the library cannot parse the input.
    if (!root)
        return {};
    PlistPtr owner(root);
    // toTree copies every text and buffer, so the result outlives the nodes that the owner frees
    // on return.
    return toTree(root);
}

QVariant PropertyList::readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and one that cannot be parsed both read as null; a caller that
    // must tell them apart has to check for the file itself, as UserDefaults::reload does.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

bool PropertyList::canCarry(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it.key().contains(QChar(0)) || !canCarry(it.value()))
                return false;
        return true;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(),
                           [](const QVariant &element) { return canCarry(element); });
    }
    case QMetaType::QString:
        return !value.toString().contains(QChar(0));
    // Data may hold zero bytes, since the XML form writes it as Base64.
    default:
        return true;
    }
}

QByteArray PropertyList::toXml(const QVariant &value)
{
    // The library takes texts as C strings and would cut them at the NUL; nothing is written instead.
    if (!canCarry(value)) {
        Log::write(QStringLiteral("[PropertyList] a key or text holds a NUL character, nothing is written"));
        return {};
    }
    plist_t root = fromTree(value);
    if (!root)
        return {};
    PlistPtr owner(root);
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    // The bytes are copied with their explicit length before the library's buffer is freed.
    const QByteArray result(xml, qsizetype(length));
    free(xml);
    return result;
}

bool PropertyList::writeFile(const QVariant &value, const QString &path)
{
    const QByteArray xml = toXml(value);
    // Returning before the file is opened leaves an existing file untouched when there is nothing
    // to write.
    if (xml.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(xml);
    // QSaveFile remembers a failed write, and commit then returns false without replacing the
    // target, so this one result covers the write as well.
    return file.commit();
}
