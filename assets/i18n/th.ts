<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="msg0">
        <source>Exit game</source>
        <translation>ออกจากเกมส์</translation>
    </message>
    <message id="msg1">
        <source>Are you sure you want to exit from the game?</source>
        <translation>ท่านแน่ใจหรือไม่ว่าต้องการออกจากเกมส์?</translation>
    </message>
    <message id="msg2">
        <source>Game connection lost</source>
        <translation>การเชื่อมต่อเกมส์ขาดหาย</translation>
    </message>
    <message id="msg3">
        <source>The connection to server has been broken; you will exit from the game soon!</source>
        <translation>การเชื่อมต่อกับเซิร์ฟเวอร์ถูกตัดขาด ท่านจะออกจากเกมส์ในไม่ช้า!</translation>
    </message>
    <message id="msg4">
        <source>The game has ended!</source>
        <translation>เกมส์จบแล้ว!</translation>
    </message>
    <message id="msg5">
        <source>Username and password do not match! Or the account has been disabled!</source>
        <translation>ชื่อผู้ใช้และรหัสผ่านไม่ตรงกัน! หรือบัญชีถูกระงับการใช้งาน!</translation>
    </message>
    <message id="msg6">
        <source>Relogin of the same IP is not allowed</source>
        <translation>ไม่อนุญาตให้ล็อกอินซ้ำจาก IP เดียวกัน</translation>
    </message>
    <message id="msg7">
        <source>Login Timeout!</source>
        <translation>ล็อกอินหมดเวลา!</translation>
    </message>
    <message id="msg8">
        <source>Already login</source>
        <translation>บัญชีนี้ล็อกอินอยู่แล้ว</translation>
    </message>
    <message id="msg9">
        <source>Your currency settings are incorrect, please contact agent!</source>
        <translation>การตั้งค่าสกุลเงินของท่านไม่ถูกต้อง กรุณาติดต่อเอเย่นต์!</translation>
    </message>
    <message id="msg10">
        <source>The game has been closed! Please login next time!</source>
        <translation>เกมส์ปิดแล้ว! กรุณาล็อกอินในครั้งหน้า!</translation>
    </message>
    <message id="msg11">
        <source>Failed to login!</source>
        <translation>ล็อกอินล้มเหลว</translation>
    </message>
    <message id="msg12">
        <source>Unknown error!</source>
        <translation>ข้อผิดพลาดที่ไม่ทราบสาเหตุ!</translation>
    </message>
    <message id="msg13">
        <source>Baccarat</source>
        <translation>บาคาร่า</translation>
    </message>
    <message id="msg14">
        <source>Table</source>
        <translation>โต๊ะ</translation>
    </message>
    <message id="msg15">
        <source>Now connecting to game server, please wait…..</source>
        <translation>กำลังเชื่อมต่อเซิร์ฟเวอร์เกมส์, กรุณารอสักครู่...</translation>
    </message>
    <message id="msg16">
        <source>Failed to connect to Lobby server</source>
        <translation>เชื่อมต่อเซิร์ฟเวอร์หน้าเกมส์ล้มเหลว</translation>
    </message>
    <message id="msg17">
        <source>Failed to connect to game server</source>
        <translation>เชื่อมต่อเซิร์ฟเวอร์เกมส์ล้มเหลว</translation>
    </message>
    <message id="msg18">
        <source>Failed to login game server</source>
        <translation>ล็อกอินเซิร์ฟเวอร์เกมส์ล้มเหลว</translation>
    </message>
    <message id="msg19">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg20">
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="msg21">
        <source>Sound</source>
        <translation>เสียง</translation>
    </message>
    <message id="msg22">
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message id="msg23">
        <source>Accounts</source>
        <translation>บัญชี</translation>
    </message>
    <message id="msg24">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="msg25">
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message id="msg26">
        <source>Video settings</source>
        <translation>ตั้งค่าวิดีโอ</translation>
    </message>
    <message id="msg27">
        <source>Video Switch</source>
        <translation>เปิด/ปิดวิดีโอ</translation>
    </message>
    <message id="msg28">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="msg29">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="msg30">
        <source>Change line</source>
        <translation>เปลี่ยนสาย</translation>
    </message>
    <message id="msg31">
        <source>Line1</source>
        <translation>สาย 1</translation>
    </message>
    <message id="msg32">
        <source>Line2</source>
        <translation>สาย 2</translation>
    </message>
    <message id="msg33">
        <source>Video quality</source>
        <translation>คุณภาพวิดีโอ</translation>
    </message>
    <message id="msg34">
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message id="msg35">
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message id="msg36">
        <source>Camera angles</source>
        <translation>มุมกล้อง</translation>
    </message>
    <message id="msg37">
        <source>Angle 1</source>
        <translation>มุมที่ 1</translation>
    </message>
    <message id="msg38">
        <source>Angle 2</source>
        <translation>มุมที่ 2</translation>
    </message>
    <message id="msg39">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="msg40">
        <source>The current device does not support video streaming, you will not be able to receive live video signal!</source>
        <translation>อุปกรณ์นี้ไม่รองรับการสตรีมวิดีโอ ท่านจะไม่สามารถรับสัญญาณวิดีโอสดได้!</translation>
    </message>
    <message id="msg41">
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message id="msg42">
        <source>The current device does not support touch-screen operation, </source>
        <translation>อุปกรณ์นี้ไม่รองรับการใช้งานแบบสัมผัสหน้าจอ </translation>
    </message>
    <message id="msg43">
        <source>Tavrino</source>
        <translation>Tavrino</translation>
    </message>
    <message id="msg44">
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message id="msg45">
        <source>Please enter account and password!</source>
        <translation>กรุณาใส่ชื่อบัญชีและรหัสผ่าน!</translation>
    </message>
    <message id="msg46">
        <source>Now logging in…</source>
        <translation>กำลังล็อกอิน…</translation>
    </message>
    <message id="msg47">
        <source>Username:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message id="msg48">
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
    <message id="msg49">
        <source>Save account</source>
        <translation>จำชื่อบัญชี</translation>
    </message>
    <message id="msg50">
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message id="msg51">
        <source>Login</source>
        <translation>ล็อกอิน</translation>
    </message>
    <message id="msg52">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="msg53">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message id="msg54">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="msg55">
        <source>Insufficient balance</source>
        <translation>ยอดเงินไม่เพียงพอ</translation>
    </message>
    <message id="msg56">
        <source>Odds have been changed, please refresh the betting odds!</source>
        <translation>อัตราจ่ายมีการเปลี่ยนแปลง กรุณารีเฟรชอัตราจ่ายการเดิมพัน!</translation>
    </message>
    <message id="msg57">
        <source>Have stopped betting！</source>
        <translation>หยุดการเดิมพัน！</translation>
    </message>
    <message id="msg58">
        <source>Exceed the max bet on Banker/Player！</source>
        <translation>เกินยอดเดิมพันสูงสุดของแบงเกอร์/เพลเยอร์！</translation>
    </message>
    <message id="msg59">
        <source>Exceed the max bet on Tie！</source>
        <translation>เกินยอดเดิมพันสูงสุดของเสมอ！</translation>
    </message>
    <message id="msg60">
        <source>Exceed the max bet of agent！</source>
        <translation>เกินยอดเดิมพันสูงสุดของเอเย่นต์！</translation>
    </message>
    <message id="msg61">
        <source>Exceed the max bet of general agent！</source>
        <translation>เกินยอดเดิมพันสูงสุดของเอเย่นต์ใหญ่！</translation>
    </message>
    <message id="msg62">
        <source>Exceed the max bet of shareholder！</source>
        <translation>เกินยอดเดิมพันสูงสุดของผู้ถือหุ้น！</translation>
    </message>
    <message id="msg63">
        <source>Exceed the max bet of majoy shareholder！</source>
        <translation>เกินยอดเดิมพันสูงสุดของผู้ถือหุ้นใหญ่！</translation>
    </message>
    <message id="msg64">
        <source>Exceed the max bet of the betting site！</source>
        <translation>เกินยอดเดิมพันสูงสุดของเว็บไซต์！</translation>
    </message>
    <message id="msg65">
        <source>The bet cannot be less than the minimum bet when there is balance！</source>
        <translation>เมื่อมียอดเงินคงเหลือ ยอดเดิมพันต้องไม่ต่ำกว่ายอดเดิมพันขั้นต่ำ！</translation>
    </message>
    <message id="msg66">
        <source>The bet cannot be greater than the maximum bet of single-match！</source>
        <translation>ยอดเดิมพันต้องไม่เกินยอดเดิมพันสูงสุดต่อตา！</translation>
    </message>
    <message id="msg67">
        <source>Clear bet failure!</source>
        <translation>ล้างการเดิมพันล้มเหลว!</translation>
    </message>
    <message id="msg68">
        <source>Cannot clear bet after the end of bet countdown！</source>
        <translation>ไม่สามารถล้างการเดิมพันได้หลังหมดเวลานับถอยหลัง！</translation>
    </message>
    <message id="msg69">
        <source>The intervals of clearing bet cannot be less than 2 seconds！</source>
        <translation>ต้องเว้นระยะการล้างเดิมพันไม่น้อยกว่า 2 วินาที！</translation>
    </message>
    <message id="msg70">
        <source>Exceed the limit：</source>
        <translation>เกินวงเงิน：</translation>
    </message>
    <message id="msg71">
        <source>Errors</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="msg72">
        <source>Failed to load configuration files, check whether the network is available!   </source>
        <translation>โหลดไฟล์การตั้งค่าล้มเหลว กรุณาตรวจสอบว่าเครือข่ายใช้งานได้หรือไม่!   </translation>
    </message>
    <message id="msg73">
        <source>Games update</source>
        <translation>อัปเดตเกมส์</translation>
    </message>
    <message id="msg74">
        <source>Game(s) update, whether to upgrade to the latest version</source>
        <translation>เกมส์มีการอัปเดต ต้องการอัปเกรดเป็นเวอร์ชันล่าสุดหรือไม่?</translation>
    </message>
    <message id="msg75">
        <source>A new version of the game has been released; please go to App store to upgrade to the newest version. </source>
        <translation>เกมส์มีเวอร์ชันใหม่แล้ว กรุณาไปที่ App Store เพื่ออัปเกรดเป็นเวอร์ชันล่าสุด </translation>
    </message>
    <message id="msg76">
        <source>Please select the update mode</source>
        <translation>กรุณาเลือกวิธีอัปเดต</translation>
    </message>
    <message id="msg77">
        <source>From Apple Store</source>
        <translation>จาก Apple Store</translation>
    </message>
    <message id="msg78">
        <source>From official website</source>
        <translation>จากเว็บไซต์ทางการ</translation>
    </message>
    <message id="msg79">
        <source>Min bet:</source>
        <translation>เดิมพันต่ำสุด:</translation>
    </message>
    <message id="msg80">
        <source>Max bet:</source>
        <translation>เดิมพันสูงสุด:</translation>
    </message>
    <message id="msg81">
        <source>Tie max bet:</source>
        <translation>เดิมพันเสมอสูงสุด:</translation>
    </message>
    <message id="msg82">
        <source>Pair max bet:</source>
        <translation>เดิมพันคู่สูงสุด:</translation>
    </message>
    <message id="msg83">
        <source>Loading configuration file, please wait ...</source>
        <translation>กำลังโหลดไฟล์การตั้งค่า กรุณารอสักครู่...</translation>
    </message>
    <message id="msg84">
        <source>System message:</source>
        <translation>ข้อความจากระบบ:</translation>
    </message>
    <message id="msg85">
        <source>You need to exit from the game before you can inquiries accounts, are you sure you want to exit?</source>
        <translation>ท่านต้องออกจากเกมส์ก่อนจึงจะตรวจสอบบัญชีได้ ท่านแน่ใจหรือไม่ว่าต้องการออก?</translation>
    </message>
    <message id="msg86">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="msg87">
        <source>Please bet</source>
        <translation>กรุณาวางเดิมพัน</translation>
    </message>
    <message id="msg88">
        <source>Stop betting</source>
        <translation>หยุดเดิมพัน</translation>
    </message>
    <message id="msg89">
        <source>New round begins，please bet！</source>
        <translation>ตาใหม่เริ่มแล้ว กรุณาวางเดิมพัน！</translation>
    </message>
    <message id="msg90">
        <source>Half time</source>
        <translation>พักครึ่ง</translation>
    </message>
    <message id="msg91">
        <source>New game starts, please bet</source>
        <translation>เริ่มเกมส์ใหม่ กรุณาวางเดิมพัน</translation>
    </message>
    <message id="msg92">
        <source>Re-deal</source>
        <translation>แจกไพ่ใหม่</translation>
    </message>
    <message id="msg93">
        <source>Half time, please wait for the new game start</source>
        <translation>พักครึ่ง กรุณารอเกมส์ใหม่เริ่ม</translation>
    </message>
    <message id="msg94">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="msg95">
        <source>Your speed of internet connection is too slow, whether to make a switch from video mode to movie mode?</source>
        <translation>ความเร็วอินเทอร์เน็ตของท่านช้าเกินไป ต้องการเปลี่ยนจากโหมดวิดีโอเป็นโหมดภาพเคลื่อนไหวหรือไม่?</translation>
    </message>
    <message id="msg96">
        <source>Win/Lose of this hand</source>
        <translation>ผลได้เสียของตานี้</translation>
    </message>
    <message id="msg97">
        <source>From Android Market</source>
        <translation>จาก Android Market</translation>
    </message>
    <message id="msg98">
        <source>Can not exit</source>
        <translation>ไม่สามารถออกได้</translation>
    </message>
    <message id="msg99">
        <source>You have bet, please exit after the end of current hand</source>
        <translation>ท่านได้วางเดิมพันแล้ว กรุณาออกหลังจากตานี้จบ</translation>
    </message>
    <message id="msg100">
        <source>Please press on</source>
        <translation>กรุณากดปุ่ม</translation>
    </message>
    <message id="msg101">
        <source>button to exit</source>
        <translation>เพื่อออก</translation>
    </message>
    <message id="msg102">
        <source>Back to login page</source>
        <translation>กลับไปหน้าล็อกอิน</translation>
    </message>
    <message id="msg103">
        <source>Back to Selection page</source>
        <translation>กลับไปหน้าเลือกโต๊ะ</translation>
    </message>
    <message id="msg104">
        <source>Exit game</source>
        <translation>ออกจากเกมส์</translation>
    </message>
    <message id="msg105">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="msg106">
        <source>Account or password is incorrect, please try again</source>
        <translation>ชื่อบัญชีหรือรหัสผ่านผิดพลาด, กรุณาลองใหม่</translation>
    </message>
    <message id="msg107">
        <source>Network connection is unavailable please check your connection</source>
        <translation>สายเน็ตใช้ไม่ได้, กรุณาตรวจสอบสายเน็ต！</translation>
    </message>
    <message id="msg108">
        <source>You've already been idle more than 5 rounds, the system is kicking you out off the game</source>
        <translation>ท่านเกิน 5 ตาไม่ได้วางเดิมพัน ออกจากเกมส์โดยอัตโนมัตล</translation>
    </message>
    <message id="msg109">
        <source>Create an account</source>
        <translation>Create an account</translation>
    </message>
    <message id="msg110">
        <source>Play for fun</source>
        <translation>Play for fun</translation>
    </message>
    <message id="msg111">
        <source>Game notice
1. This game needs a connection to the network server.
2. Registration is open only in some countries or regions.
3. This game follows the international standard rules of baccarat.
4. This game is developed and run by Tavrino. The operator of this phone platform's store takes no part in the game.</source>
        <translation>Game notice
1. This game needs a connection to the network server.
2. Registration is open only in some countries or regions.
3. This game follows the international standard rules of baccarat.
4. This game is developed and run by Tavrino. The operator of this phone platform's store takes no part in the game.</translation>
    </message>
</context>
</TS>
