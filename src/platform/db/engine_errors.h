#pragma once

#include "platform/vb/errors.h"

#include <string>
#include <string_view>

namespace db {

// The database engine's error numbers, raised as vb::RuntimeError with the engine's
// Portuguese description, so that "Aviso: " boxes and error handlers read as before.
namespace err {
inline constexpr int ReservedError = 3000;
inline constexpr int InvalidArgument = 3001;
inline constexpr int TableExists = 3010;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int DiskFull = 3026;
inline constexpr int ReadOnly = 3027;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int NoTransaction = 3034;
inline constexpr int InvalidPath = 3044;
inline constexpr int FileInUse = 3045;
inline constexpr int CannotOpen = 3049;
inline constexpr int PrimaryKeyNull = 3058;
inline constexpr int TooFewParameters = 3061;
inline constexpr int UnknownField = 3070;
inline constexpr int SyntaxError = 3075;
inline constexpr int UnknownTable = 3078;
inline constexpr int InvalidBookmark = 3159;
inline constexpr int FieldTooSmall = 3163;
inline constexpr int FieldNotUpdatable = 3164;
inline constexpr int RecordDeleted = 3167;
inline constexpr int FieldDefinedTwice = 3191;
inline constexpr int WriteConflict = 3197;
inline constexpr int DatabaseExists = 3204;
inline constexpr int Locked = 3218;
inline constexpr int NotSupported = 3251;
inline constexpr int ItemNotFound = 3265;
inline constexpr int PrimaryKeyExists = 3283;
inline constexpr int RequiredField = 3314;
inline constexpr int ZeroLength = 3315;
inline constexpr int UnrecognizedFormat = 3343;
inline constexpr int NumericOverflow = 3349;
inline constexpr int ObjectClosed = 3420;
inline constexpr int ConversionError = 3421;
}  // namespace err

// The engine's description of an error number with `name` where it names an object (the
// field, table or file).
std::string DescribeError(int number, std::string_view name = {});

// The description the engine's last error of that number was raised with, object named, as
// the old runtime's error object kept it: a handler given only the number (a data control's
// Error event) shows which field or file is at fault. Before any such error, the description
// without an object.
std::string ErrorDescription(int number);

// Throws vb::RuntimeError(number, DescribeError(number, name)).
[[noreturn]] void Raise(int number, std::string_view name = {});
// Throws vb::RuntimeError(number, description) for a description made with DescribeError and
// some detail of the failure.
[[noreturn]] void Throw(int number, std::string description);

}  // namespace db
