#!/usr/bin/env python3
"""The maker's side of the updates: a key pair, signed update files and the signed update list.

  publish-update.py keygen DIR
      Makes DIR/update_private.pem (keep it secret) and DIR/update_key.pem (the public key that
      an installation keeps in SV_UPDATES).
  publish-update.py sign PRIVATE_KEY FILE
      Writes FILE.sig, the detached Ed25519 signature of FILE.
  publish-update.py publish PRIVATE_KEY WEBROOT BASE_URL FILE --bl-nr 1 --wa-nr 4 [options]
      Copies FILE to WEBROOT/fileadmin/svp_update/files/, signs it, adds its record to the update
      list WEBROOT/fileadmin/svp_update/UPDATE_NET.s3db (made when missing) and signs the list.
      BASE_URL is the address under which WEBROOT is served, e.g. http://127.0.0.1:8000.

Serve WEBROOT with any web server (python3 -m http.server --directory WEBROOT) and enter BASE_URL
as the update server in the program's proxy settings to try the whole road.
"""
import argparse
import datetime
import os
import shutil
import sqlite3
import subprocess
import sys

LIST_PATH = os.path.join("fileadmin", "svp_update")
LIST_NAME = "UPDATE_NET.s3db"
COLUMNS = ["bl_nr", "wa_nr", "partei", "update_datei", "update_url", "update_bez", "update_datum",
           "wahljahr", "wahldatum"]


def openssl(*args):
    subprocess.run(["openssl", *args], check=True)


def keygen(directory):
    os.makedirs(directory, exist_ok=True)
    private = os.path.join(directory, "update_private.pem")
    public = os.path.join(directory, "update_key.pem")
    openssl("genpkey", "-algorithm", "ed25519", "-out", private)
    os.chmod(private, 0o600)
    openssl("pkey", "-in", private, "-pubout", "-out", public)
    print(public)


def sign(private_key, path):
    openssl("pkeyutl", "-sign", "-inkey", private_key, "-rawin", "-in", path, "-out", path + ".sig")


def publish(args):
    folder = os.path.join(args.webroot, LIST_PATH)
    files = os.path.join(folder, "files")
    os.makedirs(files, exist_ok=True)
    name = os.path.basename(args.file)
    target = os.path.join(files, name)
    shutil.copyfile(args.file, target)
    os.chmod(target, 0o755)
    sign(args.private_key, target)
    url = "%s/%s/files/%s" % (args.base_url.rstrip("/"), LIST_PATH.replace(os.sep, "/"), name)

    listfile = os.path.join(folder, LIST_NAME)
    db = sqlite3.connect(listfile)
    with db:
        db.execute("create table if not exists update_net (%s)" % ", ".join(c + " text" for c in COLUMNS))
        db.execute("delete from update_net where update_url = ?", (url,))
        db.execute("insert into update_net (%s) values (%s)" % (", ".join(COLUMNS), ", ".join("?" * len(COLUMNS))),
                   (args.bl_nr, args.wa_nr, args.partei, name, url, args.bez,
                    args.datum or datetime.date.today().strftime("%d.%m.%Y"), args.wahljahr, args.wahldatum))
    db.close()
    sign(args.private_key, listfile)
    print(url)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("keygen")
    p.add_argument("directory")
    p = sub.add_parser("sign")
    p.add_argument("private_key")
    p.add_argument("file")
    p = sub.add_parser("publish")
    p.add_argument("private_key")
    p.add_argument("webroot")
    p.add_argument("base_url")
    p.add_argument("file")
    p.add_argument("--bl-nr", required=True, help="state: 1 Niedersachsen, 2 Sachsen-Anhalt, 3 Brandenburg")
    p.add_argument("--wa-nr", required=True, help="election kind: 1 Bund, 2 Europa, 3 Land, 4 Kommune")
    p.add_argument("--partei", default="NEUTRAL", choices=["CDU", "SPD", "FDP", "NEUTRAL"])
    p.add_argument("--bez", default="", help="comment shown to the user")
    p.add_argument("--datum", default="")
    p.add_argument("--wahljahr", default="")
    p.add_argument("--wahldatum", default="")
    args = parser.parse_args()
    if args.command == "keygen":
        keygen(args.directory)
    elif args.command == "sign":
        sign(args.private_key, args.file)
    else:
        publish(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
