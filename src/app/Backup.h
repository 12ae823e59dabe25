#pragma once

class QWidget;

// Copies the store and the two category files from the installation folder to the backup
// folder; true when all three copies succeeded. A failed copy does not stop the others.
bool backupCopy();
// "备份数据": the copy, then "备份成功" or "备份失败".
void backupData(QWidget* parent);
