"""The layering check finds each kind of include it is there for, and lets the allowed ones
through, in a tree made for each case."""

import pathlib

import pytest

from check_layers import violations

USAGE_TARGETS = """
add_library(tallyfin_usage_records STATIC codex_usage_decoding.cpp fetch_report.cpp)
add_library(tallyfin_credentials STATIC
    access_token.cpp
    codex_auth_service.cpp)
add_library(tallyfin_usage_service STATIC codex_usage_service.cpp)
"""

# (file, its text, what the check says of it; None where it lets the file through)
CASES = [
    ("platform/base/clock.h", '#include "state/usage_view_model.h"\n',
     'platform/base/clock.h:1: platform/base includes state: #include "state/usage_view_model.h"'),
    ("panels/card.cpp", '#include "app/app_version.h"\n',
     'panels/card.cpp:1: panels includes app: #include "app/app_version.h"'),
    ("platform/base/version.cpp", "#include <app/app_version.h>\n",
     "platform/base/version.cpp:1: platform/base includes app: #include <app/app_version.h>"),
    ("state/model.cpp", '#include "../panels/row.h"\n',
     'state/model.cpp:1: state includes panels: #include "../panels/row.h"'),
    ("usage/record.h", "#include <QString>\n",
     "usage/record.h:1: usage includes Qt: #include <QString>"),
    ("state/model.h", '#include <QtCore/QObject>\n',
     "state/model.h:1: state includes Qt: #include <QtCore/QObject>"),
    ("state/model.h", '#include "widgets/anything.h"\n',
     "state/model.h:1: includes widgets/, which is no room"),
    ("stray/file.h", "\n", "stray/file.h: lies in no room of the table"),
    ("panels/row.hpp", '#include "menubar/item.h"\n',
     'panels/row.hpp:1: panels includes menubar: #include "menubar/item.h"'),
    ("panels/row.hh", '#include "menubar/item.h"\n',
     'panels/row.hh:1: panels includes menubar: #include "menubar/item.h"'),
    ("panels/row.cc", '#include "menubar/item.h"\n',
     'panels/row.cc:1: panels includes menubar: #include "menubar/item.h"'),
    ("panels/row.cxx", '#include "menubar/item.h"\n',
     'panels/row.cxx:1: panels includes menubar: #include "menubar/item.h"'),
    # The credential code and the usage service are the fetch helper's alone.
    ("app/delegate.cpp", '#include "usage/codex_auth_service.h"\n',
     'app/delegate.cpp:1: app includes usage/credentials: #include "usage/codex_auth_service.h"'),
    ("state/runner.cpp", "#include <usage/access_token.h>\n",
     "state/runner.cpp:1: state includes usage/credentials: #include <usage/access_token.h>"),
    ("state/runner.cpp", '#include "usage/codex_usage_service.h"\n',
     'state/runner.cpp:1: state includes usage/service: #include "usage/codex_usage_service.h"'),
    ("usage/fetch_report.cpp", '#include "usage/codex_auth_service.h"\n',
     'usage/fetch_report.cpp:1: usage includes usage/credentials: #include "usage/codex_auth_service.h"'),
    ("usage/access_token.cpp", '#include "usage/codex_usage_service.h"\n',
     'usage/access_token.cpp:1: usage/credentials includes usage/service: #include "usage/codex_usage_service.h"'),
    ("usage/codex_auth_service.h", '#include "platform/http/session.h"\n',
     'usage/codex_auth_service.h:1: usage/credentials includes platform/http: #include "platform/http/session.h"'),
    # What the rooms may include.
    ("fetch/run.cpp", '#include "usage/codex_usage_service.h"\n#include <usage/access_token.h>\n', None),
    ("usage/codex_usage_service.cpp", '#include "usage/codex_auth_service.h"\n#include "usage/fetch_report.h"\n', None),
    ("usage/codex_auth_service.cpp", '#include "usage/access_token.h"\n#include "usage/codex_usage_decoding.h"\n', None),
    ("state/runner.cpp", '#include "usage/fetch_report.h"\n#include <sys/stat.h>\n#include <nlohmann/json.hpp>\n', None),
    ("app/main.cpp", '#include "this_build.h"\n#include <QWidget>\n#include "../menubar/item.h"\n', None),
    ("panels/row.txt", '#include "app/app_version.h"\n', None),
]


@pytest.mark.parametrize("path, text, expected", CASES, ids=[f"{case[0]}:{case[1].strip()}" for case in CASES])
def test_finds_each_include_against_the_layers(tmp_path: pathlib.Path, path, text, expected):
    (tmp_path / "usage").mkdir()
    (tmp_path / "usage" / "CMakeLists.txt").write_text(USAGE_TARGETS)
    (tmp_path / path).parent.mkdir(parents=True, exist_ok=True)
    (tmp_path / path).write_text(text)

    assert list(violations(tmp_path)) == ([] if expected is None else [expected])
