#pragma once

class QWidget;

// Copies the live store and the two category files of the installation folder to the backup
// folder; true when every copy succeeded. A failed copy does not stop the others, and a category
// file that does not exist yet is no failure. Nothing is copied into a folder that holds the live
// store or the installation's files, nor into one that holds another store's copy.
bool backupCopy();
// "备份数据": the copy, then "备份成功" or "备份失败".
void backupData(QWidget* parent);
