// The database tests run on both engines from one table of cases: a working database
// with the default catalog, as the SQLite file Data.db in a scratch folder or as a fresh
// database on the test program's own PostgreSQL server (filled by copying the default
// database there, as a workshop moves to the server).
#pragma once

#include "data/DataConnection.h"

#include <QString>
#include <gtest/gtest.h>

// Makes an empty server database for the running test, named after it; fails the test
// when the server is not running.
ServerSettings MakeTestServerDatabase();

// A config.ini in the program folder dir that names the server database.
void WriteServerConfig(const QString& dir, const ServerSettings& settings);

// Fills connection with the default database on engine: a scratch Data.db, or a new server
// database. dir receives the scratch folder, a program folder for DataBase::InitDataBase
// (the default Data.db in it, and for the server a config.ini naming the database).
void OpenDefaultDataBase(SqlEngine engine, DataConnection& connection, QString& dir);

std::string EngineName(const ::testing::TestParamInfo<SqlEngine>& info);
// How test listings show the engine a case runs on ("SQLite", "PostgreSQL"), not its bytes.
void PrintTo(SqlEngine engine, std::ostream* out);

#define INSTANTIATE_FOR_BOTH_ENGINES(Fixture)                                                      \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        Engines, Fixture, ::testing::Values(SqlEngine::Sqlite, SqlEngine::Postgres), EngineName)
