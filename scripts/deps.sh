#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing;
# with arguments, those packages instead.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libtifiles-dev libticonv-dev xvfb xdotool x11-utils fonts-dejavu-core fonts-freefont-ttf dpkg-dev
          clang libclang-rt-14-dev libxcb1-dev libxcb-damage0-dev libstb-dev
          libhunspell-dev hunspell-en-us hunspell-fr libticalcs-dev libticables-dev libusb-1.0-0-dev libcli11-dev
          tiemu strace python3 pandoc libzip-dev libxml2-dev libmd4c-dev libicu-dev libfontconfig-dev gettext locales
          desktop-file-utils shared-mime-info libglib2.0-bin appstream bash-completion lintian)
if (($#)); then
    packages=("$@")
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another installation running holds the package manager's lock: wait
    # for it (up to ten minutes) rather than fail.
    lock=(-o DPkg::Lock::Timeout=600)
    apt-get "${lock[@]}" update -qq
    apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# drova-export's French needs a French locale (gettext translates only under
# a locale the system has), and the start-up benchmark starts the editor
# under English and French ones: made once, when the whole set is installed.
for locale in fr_FR en_US; do
    if ((!$#)) && ! locale -a 2>/dev/null | grep -qix "$locale.utf-\?8"; then
        echo "Generating the $locale.UTF-8 locale"
        localedef -i "$locale" -c -f UTF-8 -A /usr/share/locale/locale.alias "$locale.UTF-8"
    fi
done
