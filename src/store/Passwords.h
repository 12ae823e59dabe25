#pragma once
#include <QString>

// 密码 holds an argon2id hash in its text form; any other value is a plain-text password
// of an older store, accepted once and then replaced by its hash.
QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
bool passwordMatches(const QString& stored, const QString& typed);
