#pragma once

#include "settings/SettingsKeyMap.h"

#include <QString>
#include <QVariant>

#include <span>

// Reads one key with the field's current value as the default, converted to
// the field's type the way the toolkit converts variants.
template <typename T> void readSettingsValue(const SettingsKeyMap &s, const QString &key, T &field)
{
    field = s.value(key, QVariant::fromValue(field)).template value<T>();
}

// One key of a settings record: its name in the group, how it fills and
// stores its field, what a read value is held to, and whether it is a secret.
// The record's own initialiser is the default unless the entry names one.
enum SettingsFieldFlag : unsigned {
    // Masked in an export and taken for masked in an import.
    SettingsSecret = 1,
    // A URL whose user-info (user name and password) is the secret; the rest
    // of it stays readable.
    SettingsSecretUserInfo = 2,
};

template <typename R> struct SettingsField
{
    const char *key;
    void (*read)(const SettingsKeyMap &s, const QString &key, R &record);
    void (*write)(SettingsKeyMap &s, const QString &key, const R &record);
    void (*clamp)(R &record) = nullptr;
    unsigned flags = 0;
};

// Key name = field name, so a record and its group cannot drift apart.
#define ORVIX_FIELD(R, f, ...) ORVIX_FIELD_AS(R, #f, f __VA_OPT__(, ) __VA_ARGS__)
// A field of a member record under the field's own name.
#define ORVIX_FIELD_IN(R, m, f, ...) ORVIX_FIELD_AS(R, #f, m.f __VA_OPT__(, ) __VA_ARGS__)
// A key whose name is not the field's (fields of nested entries).
#define ORVIX_FIELD_AS(R, k, f, ...)                                                               \
    SettingsField<R>                                                                               \
    {                                                                                              \
        k,                                                                                         \
            [](const SettingsKeyMap &s, const QString &key, R &r) {                                \
                readSettingsValue(s, key, r.f);                                                    \
            },                                                                                     \
            [](SettingsKeyMap &s, const QString &key, const R &r) {                                \
                s.setValue(key, QVariant::fromValue(r.f));                                         \
            } __VA_OPT__(, ) __VA_ARGS__                                                           \
    }
// A key read with its own default rather than the field's current value.
// clang-format off
#define ORVIX_FIELD_OR(R, f, dflt, ...)                                                            \
    SettingsField<R>                                                                               \
    {                                                                                              \
        #f,                                                                                        \
            [](const SettingsKeyMap &s, const QString &key, R &r) {                                \
                r.f = s.value(key, QVariant::fromValue(decltype(r.f)(dflt)))                       \
                          .template value<decltype(r.f)>();                                        \
            },                                                                                     \
            [](SettingsKeyMap &s, const QString &key, const R &r) {                                \
                s.setValue(key, QVariant::fromValue(r.f));                                         \
            } __VA_OPT__(, ) __VA_ARGS__                                                           \
    }
// clang-format on

// Every key of the table, in the current group or array element.
template <typename R>
void readFields(const SettingsKeyMap &s, R &record, std::span<const SettingsField<R>> fields)
{
    for (const SettingsField<R> &f : fields) {
        f.read(s, QString::fromLatin1(f.key), record);
        if (f.clamp)
            f.clamp(record);
    }
}

template <typename R>
void writeFields(SettingsKeyMap &s, const R &record, std::span<const SettingsField<R>> fields)
{
    for (const SettingsField<R> &f : fields)
        f.write(s, QString::fromLatin1(f.key), record);
}
