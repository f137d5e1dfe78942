#pragma once
// The layouts of the program's windows, in twips, and the command ids of
// their controls.
#include "form.h"

namespace parubo::win32 {

// Command ids: a control's id, and the menu's.
enum CommandId : int {
    kIdText1 = 101,
    kIdLabel1,
    kIdCommand1,  // ﾘｾｯﾄ, and each reference window's 閉じる
    kIdCommand2,  // 終了, and 祝祭日確認 in 説明
    kIdCommand4,
    kIdCommand5,
    kIdCheck1,
    kIdCheck2,
    kIdCheck3,
    kIdCheck4,
    kIdOption1,
    kIdOption2,
    kIdM1 = 201,
    kIdM31,
    kIdM33,  // M31 and M33 are also the commands of Ctrl+H and Ctrl+V
};

FormSpec hongamen_layout();
FormSpec jogai_layout();
FormSpec setsumei_layout();
FormSpec saijitsu_layout();
FormSpec ver_layout();

}  // namespace parubo::win32
